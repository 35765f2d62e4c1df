<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>capturescreen_messagebox</name>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Captura de pantalla copiada al portapapeles.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Don't show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>record_gmain</name>
    <message>
        <source>Already recording scheduled. Want to proceed with new recording? If yes, current schedule discarded if overlap with new recording.</source>
        <translation>Ya hay una grabación programada. ¿Desea continuar con una nueva grabación? Si es así, la programación actual se descartará si se solapa con la nueva grabación.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>While recording is ongoing, are you sure to exit the program? Note that recorded files will still be saved even if halted.)</source>
        <translation>Hay una grabación en curso. ¿Seguro que quiere salir del programa? Los archivos grabados se guardarán de todos modos.</translation>
    </message>
    <message>
        <source>The record folder %1 cannot be written. Until it can, recordings and screenshots are saved in %2; your setting is kept.</source>
        <translation>No se puede escribir en la carpeta de grabación %1. Mientras tanto, las grabaciones y capturas de pantalla se guardan en %2; se conserva su ajuste.</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended has been recovered and added to the library: %1</source>
        <translation>Se ha recuperado una grabación que no había terminado cuando Rekora se cerró por última vez y se ha añadido a la biblioteca: %1</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended could not be recovered; the file is kept: %1</source>
        <translation>No se ha podido recuperar una grabación que no había terminado cuando Rekora se cerró por última vez; se conserva el archivo: %1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended have been recovered and added to the library: %1</source>
        <translation>Se han recuperado grabaciones que no habían terminado cuando Rekora se cerró por última vez y se han añadido a la biblioteca: %1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended could not be recovered; the files are kept: %1</source>
        <translation>No se han podido recuperar grabaciones que no habían terminado cuando Rekora se cerró por última vez; se conservan los archivos: %1</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings were kept. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>El archivo de la biblioteca estaba dañado, así que Rekora creó uno nuevo. Se conservó su configuración. Entradas de la biblioteca conservadas: %1. El archivo dañado se conserva como %2</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings could not be read and are back to the defaults. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>El archivo de la biblioteca estaba dañado, así que Rekora creó uno nuevo. No se pudo leer su configuración y se restableció la predeterminada. Entradas de la biblioteca conservadas: %1. El archivo dañado se conserva como %2</translation>
    </message>
    <message>
        <source>Library changes kept from the last run could not be read and were not applied. The file is kept as %1</source>
        <translation>Los cambios de la biblioteca guardados en la última sesión no se pudieron leer y no se aplicaron. El archivo se conserva como %1</translation>
    </message>
    <message>
        <source>The scheduled recording settings could not be read and are back to the defaults. The file is kept as %1</source>
        <translation>La configuración de la grabación programada no se pudo leer y se restableció la predeterminada. El archivo se conserva como %1</translation>
    </message>
    <message>
        <source>Your settings cannot be read now (the library file is in use by another program). Until they can, Rekora uses the default settings: recordings are saved in %1 as %2.</source>
        <translation>Su configuración no se puede leer ahora (otro programa está usando el archivo de la biblioteca). Mientras tanto, Rekora usa la configuración predeterminada: las grabaciones se guardan en %1 como %2.</translation>
    </message>
</context>
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>¡Tabla de la base de datos creada correctamente!
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>¡No se pudo crear la tabla de la base de datos!
</translation>
    </message>
</context>
<context>
    <name>disk_write</name>
    <message>
        <source>The screenshot could not be saved: the disk is full. It is still on the clipboard.</source>
        <translation>No se pudo guardar la captura de pantalla: el disco está lleno. Sigue en el portapapeles.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: the folder %1 cannot be written to. It is still on the clipboard.</source>
        <translation>No se pudo guardar la captura de pantalla: no se puede escribir en la carpeta %1. Sigue en el portapapeles.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved in %1. It is still on the clipboard.</source>
        <translation>No se pudo guardar la captura de pantalla en %1. Sigue en el portapapeles.</translation>
    </message>
</context>
</TS>