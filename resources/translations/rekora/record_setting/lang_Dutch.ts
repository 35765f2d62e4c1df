<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl">
<context>
    <name>mouse_settingClass</name>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="9" />
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="10" />
        <source>Show mouse cursor</source>
        <translation>Muisaanwijzer tonen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="11" />
        <source>Record mouse area</source>
        <translation>Muisgebied opnemen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>Color:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="13" />
        <source>Record mouse clicks</source>
        <translation>Muisklikken opnemen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="15" />
        <source>Left button:</source>
        <translation>Linkerknop:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="16" />
        <source>Right button:</source>
        <translation>Rechterknop:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="19" />
        <source>Capture keystrokes</source>
        <translation>Toetsaanslagen vastleggen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="25" />
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.cpp" line="129" />
        <source>Choose Color</source>
        <translation>Kleur kiezen</translation>
    </message>
</context>
<context>
    <name>record_setting</name>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Hotkeys</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Output format:</source>
        <translation>Uitvoerformaat:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Frame rate:</source>
        <translation>Framerate:</translation>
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
        <translation>Samplefrequentie:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Screenshot</source>
        <translation>Schermafbeelding</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Show countdown before recording </source>
        <translation>Aftellen tonen vóór de opname </translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>S</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Beep on start recording</source>
        <translation>Pieptoon bij het starten van de opname</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Hide desktop icons when recording</source>
        <translation>Bureaubladpictogrammen verbergen tijdens de opname</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Auto hide the taskbar when recording</source>
        <translation>Taakbalk automatisch verbergen tijdens de opname</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Hide main interface when you take screenshot</source>
        <translation>Hoofdvenster verbergen bij het maken van een schermafbeelding</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Auto open preview window and library interface when end
recording</source>
        <translation>Voorbeeldvenster en bibliotheek automatisch openen
na de opname</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Enable hardware acceleration</source>
        <translation>Hardwareversnelling inschakelen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Start/Stop recording:</source>
        <translation>Opname starten/stoppen:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Hotkey is registered</source>
        <translation>Sneltoets is al in gebruik</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Pause/Resume recording:</source>
        <translation>Opname pauzeren/hervatten:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Screen capture:</source>
        <translation>Schermopname:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Open/Close webcam:</source>
        <translation>Webcam openen/sluiten:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Enable/Disable drawing:</source>
        <translation>Tekenen aan/uit:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Open/Close spotlight:</source>
        <translation>Spotlight aan/uit:</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Start</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Auto open the program on computer startup</source>
        <translation>Programma automatisch openen bij het opstarten</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Main panel</source>
        <translation>Hoofdvenster</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Exit program</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Minimize to system tray</source>
        <translation>Minimaliseren naar het systeemvak</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="116" />
        <source>Change File Location</source>
        <translation>Bestandslocatie wijzigen</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="232" />
        <source>Monitor doesn't meet the chosen resolution. Select a different quality instead.</source>
        <translation>Het scherm haalt de gekozen resolutie niet. Kies een andere kwaliteit.</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="234" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="380" />
        <source>Tweak your shortcuts via keyboard and they'll be autosaved.</source>
        <translation>Pas je sneltoetsen aan met het toetsenbord; ze worden automatisch opgeslagen.</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="383" />
        <source>If your device lacks hardware acceleration support,
 this option won't be available.</source>
        <translation>Als uw apparaat geen hardwareversnelling ondersteunt,
 is deze optie niet beschikbaar.</translation>
    </message>
</context>
</TS>