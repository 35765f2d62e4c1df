<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>audio_driver_installer</name>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="191" />
        <source>No download address is set for the sound driver.</source>
        <translation>No download address is set for the sound driver.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="192" />
        <source>The sound driver can only be downloaded over a secure (https) connection.</source>
        <translation>The sound driver can only be downloaded over a secure (https) connection.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="194" />
        <source>Download error, please check your network and click OK to download again.</source>
        <translation>Download error, please check your network and click OK to download again.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="195" />
        <source>The download of the sound driver was cancelled.</source>
        <translation>The download of the sound driver was cancelled.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="196" />
        <source>The downloaded sound driver failed its integrity check and was not installed.</source>
        <translation>The downloaded sound driver failed its integrity check and was not installed.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="197" />
        <source>The sound driver could not be saved to the temporary folder.</source>
        <translation>The sound driver could not be saved to the temporary folder.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="198" />
        <source>The sound driver archive could not be unpacked; nothing was installed.</source>
        <translation>The sound driver archive could not be unpacked; nothing was installed.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="199" />
        <source>The sound driver archive does not contain the driver; nothing was installed.</source>
        <translation>The sound driver archive does not contain the driver; nothing was installed.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="201" />
        <source>The sound driver was not installed: administrator permission was refused or copying failed.</source>
        <translation>The sound driver was not installed: administrator permission was refused or copying failed.</translation>
    </message>
</context>
<context>
    <name>deferred_startup</name>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="48" />
        <source>Downloading the sound driver…</source>
        <translation>Downloading the sound driver…</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="48" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="75" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="81" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="74" />
        <source>If you need to record desktop sound, you need to install the blackHole plug-in.</source>
        <translation>If you need to record desktop sound, you need to install the blackHole plug-in.</translation>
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
        <translation>hotkey_msgbox</translation>
    </message>
</context>
</TS>