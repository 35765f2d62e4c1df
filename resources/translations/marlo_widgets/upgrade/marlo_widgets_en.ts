<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>A new version %1 is available.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Checking for updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Upgrade Dialog</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update Required</translation>
    </message>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>You are using an outdated version. Please update now to continue. It only takes a few moments.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>UpgradeInstaller</name>
    <message>
        <source>The download did not match its published checksum and was deleted. Please try again.</source>
        <translation>The download did not match its published checksum and was deleted. Please try again.</translation>
    </message>
    <message>
        <source>The downloaded installer could not be read. Please try again.</source>
        <translation>The downloaded installer could not be read. Please try again.</translation>
    </message>
    <message>
        <source>The installer was saved to %1. It could not be verified, so it is not opened automatically.</source>
        <translation>The installer was saved to %1. It could not be verified, so it is not opened automatically.</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Update Completed</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>You&apos;re up to date!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>You&apos;re on the latest version %1</translation>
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
        <translation>Upgrade Dialog</translation>
    </message>
    <message>
        <source>Downloading check failed</source>
        <translation>Downloading check failed</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Please try again, or you can manually download updates from our website.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Click here to download &gt;</translation>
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
        <translation>Update</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Downloading Updates</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Click here to download &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Update Completed</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Downloaded latest version, click &quot;Install Now&quot; to proceed.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Install Now</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Run in Background</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Show in Folder</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10CloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Update Completed</translation>
    </message>
    <message>
        <source>Exit will close Rekora and stop update. Are you sure you want to exit?</source>
        <translation>Exit will close Rekora and stop update. Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Upgrade Dialog</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Downloading Updates</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Click here to download &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Update Completed</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Downloaded latest version, click &quot;Install Now&quot; to proceed.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
</context>
</TS>
