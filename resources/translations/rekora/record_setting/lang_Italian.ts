<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it">
<context>
    <name>mouse_settingClass</name>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="9" />
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="10" />
        <source>Show mouse cursor</source>
        <translation>Mostra il cursore del mouse</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="11" />
        <source>Record mouse area</source>
        <translation>Registra l'area del mouse</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="13" />
        <source>Record mouse clicks</source>
        <translation>Registra i clic del mouse</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="15" />
        <source>Left button:</source>
        <translation>Tasto sinistro:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="16" />
        <source>Right button:</source>
        <translation>Tasto destro:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="19" />
        <source>Capture keystrokes</source>
        <translation>Cattura le sequenze di tasti</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="25" />
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.cpp" line="129" />
        <source>Choose Color</source>
        <translation>Scegli il colore</translation>
    </message>
</context>
<context>
    <name>record_setting</name>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Hotkeys</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Output format:</source>
        <translation>Formato di uscita:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Frame rate:</source>
        <translation>Frequenza fotogrammi:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Sample rate:</source>
        <translation>Frequenza di campionamento:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Show countdown before recording </source>
        <translation>Mostra il conto alla rovescia prima della registrazione </translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>S</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Beep on start recording</source>
        <translation>Segnale acustico all'avvio della registrazione</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Hide desktop icons when recording</source>
        <translation>Nascondi le icone del desktop durante la registrazione</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Auto hide the taskbar when recording</source>
        <translation>Nascondi automaticamente la barra delle applicazioni durante la registrazione</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Hide main interface when you take screenshot</source>
        <translation>Nascondi l'interfaccia principale quando acquisisci uno screenshot</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Auto open preview window and library interface when end
recording</source>
        <translation>Apri automaticamente anteprima e libreria
al termine della registrazione</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Enable hardware acceleration</source>
        <translation>Abilita l'accelerazione hardware</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Start/Stop recording:</source>
        <translation>Avvia/interrompi registrazione:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Hotkey is registered</source>
        <translation>Tasto già in uso</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Pause/Resume recording:</source>
        <translation>Pausa/riprendi registrazione:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Screen capture:</source>
        <translation>Cattura schermo:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Open/Close webcam:</source>
        <translation>Apri/chiudi webcam:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Enable/Disable drawing:</source>
        <translation>Abilita/disabilita disegno:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Open/Close spotlight:</source>
        <translation>Attiva/disattiva riflettore:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Auto open the program on computer startup</source>
        <translation>Apri il programma all'avvio del computer</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Main panel</source>
        <translation>Pannello principale</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Exit program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Minimize to system tray</source>
        <translation>Riduci nell'area di notifica</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="116" />
        <source>Change File Location</source>
        <translation>Cambia posizione dei file</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="232" />
        <source>Monitor doesn't meet the chosen resolution. Select a different quality instead.</source>
        <translation>Il monitor non raggiunge la risoluzione scelta. Seleziona un'altra qualità.</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="234" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="380" />
        <source>Tweak your shortcuts via keyboard and they'll be autosaved.</source>
        <translation>Modifica le scorciatoie con la tastiera: vengono salvate automaticamente.</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="383" />
        <source>If your device lacks hardware acceleration support,
 this option won't be available.</source>
        <translation>Se il dispositivo non supporta l'accelerazione hardware,
 questa opzione non sarà disponibile.</translation>
    </message>
</context>
</TS>