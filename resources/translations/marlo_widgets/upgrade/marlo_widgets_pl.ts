<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>Dostępna jest nowa wersja %1.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Okno aktualizacji</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Używasz nieaktualnej wersji. Zaktualizuj teraz, aby kontynuować. To potrwa tylko chwilę.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>UpgradeInstaller</name>
    <message>
        <source>The download did not match its published checksum and was deleted. Please try again.</source>
        <translation>Pobrany plik nie zgadzał się z opublikowaną sumą kontrolną i został usunięty. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The downloaded installer could not be read. Please try again.</source>
        <translation>Nie można odczytać pobranego instalatora. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The installer was saved to %1. It could not be verified, so it is not opened automatically.</source>
        <translation>Instalator zapisano w %1. Nie można go było zweryfikować, więc nie zostanie otwarty automatycznie.</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz aktualną wersję!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Masz najnowszą wersję %1</translation>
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
        <translation>Okno aktualizacji</translation>
    </message>
    <message>
        <source>Downloading check failed</source>
        <translation>Sprawdzanie nie powiodło się</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Spróbuj ponownie lub pobierz aktualizacje ręcznie z naszej strony.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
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
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Aktualizacje zostaną pobrane i zainstalowane automatycznie. Możesz też pobrać je z naszej strony.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Pobrano najnowszą wersję. Kliknij „Zainstaluj teraz”, aby kontynuować.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Zainstaluj teraz</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Uruchom w tle</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10CloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>Exit will close Rekora and stop update. Are you sure you want to exit?</source>
        <translation>Wyjście zamknie Rekora i przerwie aktualizację. Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Okno aktualizacji</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Aktualizacje zostaną pobrane i zainstalowane automatycznie. Możesz też pobrać je z naszej strony.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Pobrano najnowszą wersję. Kliknij „Zainstaluj teraz”, aby kontynuować.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
</context>
</TS>
