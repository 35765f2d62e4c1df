<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>Eine neue Version %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update-Dialog</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Sie verwenden eine veraltete Version. Bitte aktualisieren Sie jetzt, um fortzufahren. Es dauert nur einen Moment.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>UpgradeInstaller</name>
    <message>
        <source>The download did not match its published checksum and was deleted. Please try again.</source>
        <translation>Der Download passte nicht zur veröffentlichten Prüfsumme und wurde gelöscht. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>The downloaded installer could not be read. Please try again.</source>
        <translation>Das heruntergeladene Installationsprogramm konnte nicht gelesen werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The installer was saved to %1. It could not be verified, so it is not opened automatically.</source>
        <translation>Das Installationsprogramm wurde unter %1 gespeichert. Es konnte nicht überprüft werden und wird daher nicht automatisch geöffnet.</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Alles auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Sie verwenden die neueste Version %1</translation>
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
        <translation>Update-Dialog</translation>
    </message>
    <message>
        <source>Downloading check failed</source>
        <translation>Update-Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Bitte versuchen Sie es erneut oder laden Sie Updates manuell von unserer Website herunter.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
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
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates werden heruntergeladen</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Updates werden automatisch geladen und installiert – oder laden Sie sie von unserer Website herunter.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Neueste Version heruntergeladen. Klicken Sie auf „Jetzt installieren“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Jetzt installieren</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Im Hintergrund ausführen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10CloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>Exit will close Rekora and stop update. Are you sure you want to exit?</source>
        <translation>Beim Beenden wird Rekora geschlossen und das Update abgebrochen. Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update-Dialog</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates werden heruntergeladen</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Updates werden automatisch geladen und installiert – oder laden Sie sie von unserer Website herunter.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Neueste Version heruntergeladen. Klicken Sie auf „Jetzt installieren“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
</context>
</TS>
