<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es">
<context>
    <name>audio_driver_installer</name>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="191" />
        <source>No download address is set for the sound driver.</source>
        <translation>No hay ninguna dirección de descarga configurada para el controlador de sonido.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="192" />
        <source>The sound driver can only be downloaded over a secure (https) connection.</source>
        <translation>El controlador de sonido solo se puede descargar mediante una conexión segura (https).</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="194" />
        <source>Download error, please check your network and click OK to download again.</source>
        <translation>Error de descarga. Compruebe su red y haga clic en Aceptar para descargar de nuevo.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="195" />
        <source>The download of the sound driver was cancelled.</source>
        <translation>Se canceló la descarga del controlador de sonido.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="196" />
        <source>The downloaded sound driver failed its integrity check and was not installed.</source>
        <translation>El controlador de sonido descargado no superó la comprobación de integridad y no se instaló.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="197" />
        <source>The sound driver could not be saved to the temporary folder.</source>
        <translation>No se pudo guardar el controlador de sonido en la carpeta temporal.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="198" />
        <source>The sound driver archive could not be unpacked; nothing was installed.</source>
        <translation>No se pudo descomprimir el archivo del controlador de sonido; no se instaló nada.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="199" />
        <source>The sound driver archive does not contain the driver; nothing was installed.</source>
        <translation>El archivo no contiene el controlador de sonido; no se instaló nada.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/audio_driver_installer.cpp" line="201" />
        <source>The sound driver was not installed: administrator permission was refused or copying failed.</source>
        <translation>El controlador de sonido no se instaló: se denegó el permiso de administrador o falló la copia.</translation>
    </message>
</context>
<context>
    <name>deferred_startup</name>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="48" />
        <source>Downloading the sound driver…</source>
        <translation>Descargando el controlador de sonido…</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="48" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="75" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="81" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="74" />
        <source>If you need to record desktop sound, you need to install the blackHole plug-in.</source>
        <translation>Para grabar el sonido del escritorio, debe instalar el complemento blackHole.</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="74" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="81" />
        <location filename="../../../../src/main_frame/deferred_startup.cpp" line="87" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>hotkey_msgboxClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/hotkey_edit/hotkey_msgbox.ui" line="14" />
        <source>hotkey_msgbox</source>
        <translation>Mensaje de teclas de acceso rápido</translation>
    </message>
</context>
</TS>