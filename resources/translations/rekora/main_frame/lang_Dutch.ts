<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl">
<context>
    <name>record_main_frame</name>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="324" />
        <source>More Tools</source>
        <translation>Meer tools</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="697" />
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="710" />
        <source>Auto Stop</source>
        <translation>Automatisch stoppen</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="744" />
        <source>Recording duration</source>
        <translation>Opnameduur</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="775" />
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="826" />
        <source>One time</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="855" />
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="960" />
        <source>Task Scheduler</source>
        <translation>Taakplanner</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="1025" />
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="77" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="414" />
        <source>Change File Location</source>
        <translation>Bestandslocatie wijzigen</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="91" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="185" />
        <source>Files</source>
        <translation>Bestanden</translation>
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
        <translation>Scherm</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="187" />
        <source>Window</source>
        <translation>Venster</translation>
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
        <translation>Schermafbeelding</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="192" />
        <source>Background Remover</source>
        <translation>Achtergrond verwijderen</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="193" />
        <source>Watermark Remover</source>
        <translation>Watermerk verwijderen</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="194" />
        <source>Video Converter</source>
        <translation>Videoconverter</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="58" />
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="78" />
        <source>Help Center</source>
        <translation>Helpcentrum</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="80" />
        <source>Contact Us</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="82" />
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="85" />
        <source>About Us</source>
        <translation>Over ons</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="71" />
        <source>Hotkey is registered by other applications:</source>
        <translation>Sneltoets is door andere programma's in gebruik genomen:</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="72" />
        <source>Do you want to change the hotkey now?</source>
        <translation>Wilt u de sneltoets nu wijzigen?</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="73" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="74" />
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
</TS>