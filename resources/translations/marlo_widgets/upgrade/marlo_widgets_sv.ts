<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>En ny version %1 finns tillgänglig.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdateringsdialog</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Uppdatering krävs</translation>
    </message>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Du använder en föråldrad version. Uppdatera nu för att fortsätta. Det tar bara en liten stund.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>UpgradeInstaller</name>
    <message>
        <source>The download did not match its published checksum and was deleted. Please try again.</source>
        <translation>Nedladdningen stämde inte med den publicerade kontrollsumman och har tagits bort. Försök igen.</translation>
    </message>
    <message>
        <source>The downloaded installer could not be read. Please try again.</source>
        <translation>Det nedladdade installationsprogrammet kunde inte läsas. Försök igen.</translation>
    </message>
    <message>
        <source>The installer was saved to %1. It could not be verified, so it is not opened automatically.</source>
        <translation>Installationsprogrammet sparades i %1. Det kunde inte verifieras och öppnas därför inte automatiskt.</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Du är uppdaterad!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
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
        <translation>Uppdateringsdialog</translation>
    </message>
    <message>
        <source>Downloading check failed</source>
        <translation>Kontrollen misslyckades</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Försök igen, eller ladda ned uppdateringar manuellt från vår webbplats.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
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
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ned uppdateringar</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Uppdateringar laddas ned och installeras automatiskt, eller ladda ned dem från vår webbplats.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Den senaste versionen är nedladdad. Klicka på ”Installera nu” för att fortsätta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Installera nu</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Kör i bakgrunden</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Visa i mapp</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10CloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>Exit will close Rekora and stop update. Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs Rekora och uppdateringen avbryts. Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdateringsdialog</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ned uppdateringar</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Uppdateringar laddas ned och installeras automatiskt, eller ladda ned dem från vår webbplats.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Den senaste versionen är nedladdad. Klicka på ”Installera nu” för att fortsätta.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
</context>
</TS>
