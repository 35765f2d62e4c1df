<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl">
<context>
    <name>audio_driver_installer</name>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="191" />
        <source>No download address is set for the sound driver.</source>
        <translation>Er is geen downloadadres ingesteld voor het geluidsstuurprogramma.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="192" />
        <source>The sound driver can only be downloaded over a secure (https) connection.</source>
        <translation>Het geluidsstuurprogramma kan alleen via een beveiligde (https) verbinding worden gedownload.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="194" />
        <source>Download error, please check your network and click OK to download again.</source>
        <translation>Downloadfout. Controleer uw netwerk en klik op OK om opnieuw te downloaden.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="195" />
        <source>The download of the sound driver was cancelled.</source>
        <translation>Het downloaden van het geluidsstuurprogramma is geannuleerd.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="196" />
        <source>The downloaded sound driver failed its integrity check and was not installed.</source>
        <translation>Het gedownloade geluidsstuurprogramma heeft de integriteitscontrole niet doorstaan en is niet geïnstalleerd.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="197" />
        <source>The sound driver could not be saved to the temporary folder.</source>
        <translation>Het geluidsstuurprogramma kon niet in de tijdelijke map worden opgeslagen.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="198" />
        <source>The sound driver archive could not be unpacked; nothing was installed.</source>
        <translation>Het archief van het geluidsstuurprogramma kon niet worden uitgepakt; er is niets geïnstalleerd.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="199" />
        <source>The sound driver archive does not contain the driver; nothing was installed.</source>
        <translation>Het archief bevat het geluidsstuurprogramma niet; er is niets geïnstalleerd.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="201" />
        <source>The sound driver was not installed: administrator permission was refused or copying failed.</source>
        <translation>Het geluidsstuurprogramma is niet geïnstalleerd: beheerdersrechten zijn geweigerd of het kopiëren is mislukt.</translation>
    </message>
</context>
<context>
    <name>deferred_startup</name>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="48" />
        <source>Downloading the sound driver…</source>
        <translation>Het geluidsstuurprogramma wordt gedownload…</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="48" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="75" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="81" />
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="74" />
        <source>If you need to record desktop sound, you need to install the blackHole plug-in.</source>
        <translation>Om het bureaubladgeluid op te nemen, moet u de blackHole-plug-in installeren.</translation>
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
        <translation>Sneltoetsmelding</translation>
    </message>
</context>
</TS>