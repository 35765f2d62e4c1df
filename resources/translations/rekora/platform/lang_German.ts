<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>audio_driver_installer</name>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="191" />
        <source>No download address is set for the sound driver.</source>
        <translation>Für den Audiotreiber ist keine Downloadadresse eingestellt.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="192" />
        <source>The sound driver can only be downloaded over a secure (https) connection.</source>
        <translation>Der Audiotreiber kann nur über eine sichere (https) Verbindung heruntergeladen werden.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="194" />
        <source>Download error, please check your network and click OK to download again.</source>
        <translation>Downloadfehler. Bitte prüfen Sie Ihr Netzwerk und klicken Sie auf OK, um erneut herunterzuladen.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="195" />
        <source>The download of the sound driver was cancelled.</source>
        <translation>Der Download des Audiotreibers wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="196" />
        <source>The downloaded sound driver failed its integrity check and was not installed.</source>
        <translation>Der heruntergeladene Audiotreiber hat die Integritätsprüfung nicht bestanden und wurde nicht installiert.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="197" />
        <source>The sound driver could not be saved to the temporary folder.</source>
        <translation>Der Audiotreiber konnte nicht im temporären Ordner gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="198" />
        <source>The sound driver archive could not be unpacked; nothing was installed.</source>
        <translation>Das Archiv des Audiotreibers konnte nicht entpackt werden; es wurde nichts installiert.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="199" />
        <source>The sound driver archive does not contain the driver; nothing was installed.</source>
        <translation>Das Archiv enthält den Audiotreiber nicht; es wurde nichts installiert.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="201" />
        <source>The sound driver was not installed: administrator permission was refused or copying failed.</source>
        <translation>Der Audiotreiber wurde nicht installiert: Die Administratorberechtigung wurde verweigert oder das Kopieren ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>deferred_startup</name>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="48" />
        <source>Downloading the sound driver…</source>
        <translation>Der Audiotreiber wird heruntergeladen…</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="48" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="75" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="81" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="74" />
        <source>If you need to record desktop sound, you need to install the blackHole plug-in.</source>
        <translation>Um den Desktop-Ton aufzunehmen, müssen Sie das blackHole-Plug-in installieren.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="74" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="81" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="87" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>hotkey_msgboxClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/hotkey_edit/hotkey_msgbox.ui" line="14" />
        <source>hotkey_msgbox</source>
        <translation>Tastenkürzel-Hinweis</translation>
    </message>
</context>
</TS>