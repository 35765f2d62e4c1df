<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>有新版本 %1 可用。</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>升级对话框</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>您正在使用过时的版本。请立即更新以继续，只需片刻。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>UpgradeInstaller</name>
    <message>
        <source>The download did not match its published checksum and was deleted. Please try again.</source>
        <translation>下载的文件与公布的校验和不符，已被删除。请重试。</translation>
    </message>
    <message>
        <source>The downloaded installer could not be read. Please try again.</source>
        <translation>无法读取已下载的安装程序。请重试。</translation>
    </message>
    <message>
        <source>The installer was saved to %1. It could not be verified, so it is not opened automatically.</source>
        <translation>安装程序已保存到 %1。由于无法验证，不会自动打开。</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>您使用的是最新版本 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>升级对话框</translation>
    </message>
    <message>
        <source>Downloading check failed</source>
        <translation>检查失败</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>请重试，或从我们的网站手动下载更新。</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>点击此处下载 &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>更新将自动下载并安装，您也可以从我们的网站手动下载。</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>点击此处下载 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>已下载最新版本，点击“立即安装”继续。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>立即安装</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>后台运行</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10CloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>Exit will close Rekora and stop update. Are you sure you want to exit?</source>
        <translation>退出将关闭 Rekora 并停止更新。确定要退出吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>升级对话框</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>更新将自动下载并安装，您也可以从我们的网站手动下载。</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>点击此处下载 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>已下载最新版本，点击“立即安装”继续。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
</context>
</TS>
