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