<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es">
<context>
    <name>record_control_bar</name>
    <message>
        <source>Pause (%1)</source>
        <translation>Pausar (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>Detener (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Hacer captura de pantalla</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>The recording was saved as %1, but it could not be added to the library.</source>
        <translation>La grabación se guardó como %1, pero no se pudo añadir a la biblioteca.</translation>
    </message>
    <message>
        <source>The recording %1 could not be read back, so it was not added to the library. The file is kept.</source>
        <translation>No se pudo volver a leer la grabación %1, por lo que no se añadió a la biblioteca. El archivo se conserva.</translation>
    </message>
    <message>
        <source>The recording did not start: the disk of the folder %1 is full.</source>
        <translation>La grabación no se inició: el disco de la carpeta %1 está lleno.</translation>
    </message>
    <message>
        <source>The recording did not start: the folder %1 cannot be written to. Choose another record folder in the settings.</source>
        <translation>La grabación no se inició: no se puede escribir en la carpeta %1. Elige otra carpeta de grabación en la configuración.</translation>
    </message>
    <message>
        <source>The recording did not start: its file %1 could not be written.</source>
        <translation>La grabación no se inició: no se pudo escribir su archivo %1.</translation>
    </message>
    <message>
        <source>The disk is full, so the recording stopped.</source>
        <translation>El disco está lleno, así que la grabación se detuvo.</translation>
    </message>
    <message>
        <source>The folder %1 can no longer be written to, so the recording stopped.</source>
        <translation>Ya no se puede escribir en la carpeta %1, así que la grabación se detuvo.</translation>
    </message>
    <message>
        <source>The recording stopped because its file could not be written.</source>
        <translation>La grabación se detuvo porque no se pudo escribir su archivo.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1 and added to the library.</source>
        <translation>Lo grabado hasta ese momento está guardado como %1 y añadido a la biblioteca.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1, but it could not be added to the library.</source>
        <translation>Lo grabado hasta ese momento está guardado como %1, pero no se pudo añadir a la biblioteca.</translation>
    </message>
    <message>
        <source>What was recorded until then is kept as %1, but it does not play, so it was not added to the library.</source>
        <translation>Lo grabado hasta ese momento se conserva como %1, pero no se puede reproducir, así que no se añadió a la biblioteca.</translation>
    </message>
    <message>
        <source>Nothing of it could be kept.</source>
        <translation>No se pudo conservar nada.</translation>
    </message>
</context>
<context>
    <name>record_task_barClass</name>
    <message>
        <source>Auto stop</source>
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>Recording duration</source>
        <translation>Duración de la grabación</translation>
    </message>
    <message>
        <source>One time</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>