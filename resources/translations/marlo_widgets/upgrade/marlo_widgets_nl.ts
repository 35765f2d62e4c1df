<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>Er is een nieuwe versie %1 beschikbaar.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Zoeken naar updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Updatevenster</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>U gebruikt een verouderde versie. Werk nu bij om door te gaan. Het duurt maar even.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>UpgradeInstaller</name>
    <message>
        <source>The download did not match its published checksum and was deleted. Please try again.</source>
        <translation>De download kwam niet overeen met de gepubliceerde controlesom en is verwijderd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The downloaded installer could not be read. Please try again.</source>
        <translation>Het gedownloade installatieprogramma kon niet worden gelezen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The installer was saved to %1. It could not be verified, so it is not opened automatically.</source>
        <translation>Het installatieprogramma is opgeslagen in %1. Het kon niet worden geverifieerd en wordt daarom niet automatisch geopend.</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>U bent helemaal bij!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>U hebt de nieuwste versie %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Updatevenster</translation>
    </message>
    <message>
        <source>Downloading check failed</source>
        <translation>Controle mislukt</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Probeer het opnieuw of download updates handmatig van onze website.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Updates worden automatisch gedownload en geïnstalleerd, of download ze zelf van onze website.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Nieuwste versie gedownload, klik op &apos;Nu installeren&apos; om door te gaan.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Nu installeren</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Op de achtergrond uitvoeren</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Tonen in map</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10CloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>Exit will close Rekora and stop update. Are you sure you want to exit?</source>
        <translation>Afsluiten sluit Rekora en stopt de update. Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Updatevenster</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Updates worden automatisch gedownload en geïnstalleerd, of download ze zelf van onze website.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Nieuwste versie gedownload, klik op &apos;Nu installeren&apos; om door te gaan.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Tonen in map</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
</context>
</TS>
