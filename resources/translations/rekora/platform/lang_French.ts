<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>audio_driver_installer</name>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="191" />
        <source>No download address is set for the sound driver.</source>
        <translation>Aucune adresse de téléchargement n'est définie pour le pilote audio.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="192" />
        <source>The sound driver can only be downloaded over a secure (https) connection.</source>
        <translation>Le pilote audio ne peut être téléchargé que par une connexion sécurisée (https).</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="194" />
        <source>Download error, please check your network and click OK to download again.</source>
        <translation>Erreur de téléchargement. Vérifiez votre réseau et cliquez sur OK pour télécharger à nouveau.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="195" />
        <source>The download of the sound driver was cancelled.</source>
        <translation>Le téléchargement du pilote audio a été annulé.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="196" />
        <source>The downloaded sound driver failed its integrity check and was not installed.</source>
        <translation>Le pilote audio téléchargé n'a pas passé le contrôle d'intégrité et n'a pas été installé.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="197" />
        <source>The sound driver could not be saved to the temporary folder.</source>
        <translation>Le pilote audio n'a pas pu être enregistré dans le dossier temporaire.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="198" />
        <source>The sound driver archive could not be unpacked; nothing was installed.</source>
        <translation>L'archive du pilote audio n'a pas pu être décompressée ; rien n'a été installé.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="199" />
        <source>The sound driver archive does not contain the driver; nothing was installed.</source>
        <translation>L'archive ne contient pas le pilote audio ; rien n'a été installé.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="201" />
        <source>The sound driver was not installed: administrator permission was refused or copying failed.</source>
        <translation>Le pilote audio n'a pas été installé : l'autorisation d'administrateur a été refusée ou la copie a échoué.</translation>
    </message>
</context>
<context>
    <name>deferred_startup</name>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="48" />
        <source>Downloading the sound driver…</source>
        <translation>Téléchargement du pilote audio…</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="48" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="75" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="81" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="74" />
        <source>If you need to record desktop sound, you need to install the blackHole plug-in.</source>
        <translation>Pour enregistrer le son du bureau, vous devez installer le module blackHole.</translation>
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
        <translation>Message de raccourci</translation>
    </message>
</context>
</TS>