<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>mouse_settingClass</name>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="9" />
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="10" />
        <source>Show mouse cursor</source>
        <translation>Mauszeiger anzeigen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="11" />
        <source>Record mouse area</source>
        <translation>Mausbereich aufnehmen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="13" />
        <source>Record mouse clicks</source>
        <translation>Mausklicks aufnehmen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="15" />
        <source>Left button:</source>
        <translation>Linke Taste:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="16" />
        <source>Right button:</source>
        <translation>Rechte Taste:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="19" />
        <source>Capture keystrokes</source>
        <translation>Tastenanschläge erfassen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="25" />
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.cpp" line="129" />
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>record_setting</name>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Output format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Frame rate:</source>
        <translation>Bildrate:</translation>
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
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Show countdown before recording </source>
        <translation>Countdown vor der Aufnahme anzeigen </translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>S</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Beep on start recording</source>
        <translation>Signalton beim Start der Aufnahme</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Hide desktop icons when recording</source>
        <translation>Desktopsymbole während der Aufnahme ausblenden</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Auto hide the taskbar when recording</source>
        <translation>Taskleiste während der Aufnahme automatisch ausblenden</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Hide main interface when you take screenshot</source>
        <translation>Hauptfenster beim Bildschirmfoto ausblenden</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Auto open preview window and library interface when end
recording</source>
        <translation>Vorschau und Mediathek nach dem Ende
der Aufnahme automatisch öffnen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Enable hardware acceleration</source>
        <translation>Hardwarebeschleunigung aktivieren</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Start/Stop recording:</source>
        <translation>Aufnahme starten/beenden:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Hotkey is registered</source>
        <translation>Tastenkürzel ist belegt</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Pause/Resume recording:</source>
        <translation>Aufnahme pausieren/fortsetzen:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Screen capture:</source>
        <translation>Bildschirmfoto:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Open/Close webcam:</source>
        <translation>Webcam ein/aus:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Enable/Disable drawing:</source>
        <translation>Zeichnen ein/aus:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Open/Close spotlight:</source>
        <translation>Spotlight ein/aus:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Auto open the program on computer startup</source>
        <translation>Programm beim Systemstart automatisch öffnen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Main panel</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Exit program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Minimize to system tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="116" />
        <source>Change File Location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="232" />
        <source>Monitor doesn't meet the chosen resolution. Select a different quality instead.</source>
        <translation>Der Bildschirm erreicht die gewählte Auflösung nicht. Bitte wählen Sie eine andere Qualität.</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="234" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="380" />
        <source>Tweak your shortcuts via keyboard and they'll be autosaved.</source>
        <translation>Ändern Sie Ihre Tastenkürzel über die Tastatur – sie werden automatisch gespeichert.</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="383" />
        <source>If your device lacks hardware acceleration support,
 this option won't be available.</source>
        <translation>Wenn Ihr Gerät keine Hardwarebeschleunigung unterstützt,
 ist diese Option nicht verfügbar.</translation>
    </message>
</context>
</TS>