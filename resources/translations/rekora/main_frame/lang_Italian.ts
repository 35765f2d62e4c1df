<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it">
<context>
    <name>record_main_frame</name>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="324" />
        <source>More Tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="697" />
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="710" />
        <source>Auto Stop</source>
        <translation>Arresto automatico</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="744" />
        <source>Recording duration</source>
        <translation>Durata registrazione</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="775" />
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="826" />
        <source>One time</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="855" />
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="960" />
        <source>Task Scheduler</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="1025" />
        <source>File Location:</source>
        <translation>Posizione file:</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="77" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="414" />
        <source>Change File Location</source>
        <translation>Cambia posizione file</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="91" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="185" />
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="114" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="184" />
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="186" />
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="187" />
        <source>Window</source>
        <translation>Finestra</translation>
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
        <translation>Screenshot</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="192" />
        <source>Background Remover</source>
        <translation>Rimozione sfondo</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="193" />
        <source>Watermark Remover</source>
        <translation>Rimozione filigrana</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="194" />
        <source>Video Converter</source>
        <translation>Convertitore video</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="58" />
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="78" />
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="80" />
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="82" />
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="85" />
        <source>About Us</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="71" />
        <source>Hotkey is registered by other applications:</source>
        <translation>Tasto di scelta rapida già usato da altre applicazioni:</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="72" />
        <source>Do you want to change the hotkey now?</source>
        <translation>Vuoi cambiare il tasto di scelta rapida ora?</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="73" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="74" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>