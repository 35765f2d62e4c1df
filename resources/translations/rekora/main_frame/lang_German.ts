<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>record_main_frame</name>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="324" />
        <source>More Tools</source>
        <translation>Weitere Tools</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="697" />
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="710" />
        <source>Auto Stop</source>
        <translation>Automatisch stoppen</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="744" />
        <source>Recording duration</source>
        <translation>Aufnahmedauer</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="775" />
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="826" />
        <source>One time</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="855" />
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="960" />
        <source>Task Scheduler</source>
        <translation>Aufgabenplaner</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="1025" />
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="77" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="414" />
        <source>Change File Location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="91" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="185" />
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="114" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="184" />
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="186" />
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="187" />
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="188" />
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="189" />
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="190" />
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="191" />
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="192" />
        <source>Background Remover</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="193" />
        <source>Watermark Remover</source>
        <translation>Wasserzeichen entfernen</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="194" />
        <source>Video Converter</source>
        <translation>Videokonverter</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="58" />
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="78" />
        <source>Help Center</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="80" />
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="82" />
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="85" />
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="71" />
        <source>Hotkey is registered by other applications:</source>
        <translation>Tastenkürzel ist von anderen Programmen belegt:</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="72" />
        <source>Do you want to change the hotkey now?</source>
        <translation>Möchten Sie das Tastenkürzel jetzt ändern?</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="73" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="74" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>