<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>Hay una nueva versión %1 disponible.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Diálogo de actualización</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Actualización necesaria</translation>
    </message>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Está usando una versión obsoleta. Actualice ahora para continuar. Solo tardará unos instantes.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>UpgradeInstaller</name>
    <message>
        <source>The download did not match its published checksum and was deleted. Please try again.</source>
        <translation>La descarga no coincidía con la suma de comprobación publicada y se ha eliminado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The downloaded installer could not be read. Please try again.</source>
        <translation>No se pudo leer el instalador descargado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The installer was saved to %1. It could not be verified, so it is not opened automatically.</source>
        <translation>El instalador se guardó en %1. No se pudo verificar, así que no se abre automáticamente.</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>¡Está al día!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Tiene la última versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Diálogo de actualización</translation>
    </message>
    <message>
        <source>Downloading check failed</source>
        <translation>La comprobación ha fallado</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Inténtelo de nuevo, o descargue las actualizaciones manualmente desde nuestro sitio web.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Haga clic aquí para descargar &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Descargando actualizaciones</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Las actualizaciones se descargarán e instalarán automáticamente, o descárguelas desde nuestro sitio web.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Haga clic aquí para descargar &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Última versión descargada; haga clic en «Instalar ahora» para continuar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Instalar ahora</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Ejecutar en segundo plano</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10CloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>Exit will close Rekora and stop update. Are you sure you want to exit?</source>
        <translation>Salir cerrará Rekora y detendrá la actualización. ¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Diálogo de actualización</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Descargando actualizaciones</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Las actualizaciones se descargarán e instalarán automáticamente, o descárguelas desde nuestro sitio web.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Haga clic aquí para descargar &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Última versión descargada; haga clic en «Instalar ahora» para continuar.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
</context>
</TS>
