<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es">
<context>
    <name>record_task_logic</name>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>No se pudo obtener la imagen del escritorio. ¿Minimizar y continuar la grabación?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>record_task_setting</name>
    <message>
        <source>Note: the recording duration is up to 24 hours.</source>
        <translation>Nota: la grabación dura como máximo 24 horas.</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>Custom (x:%1, y:%2, %3x%4)</source>
        <translation>Personalizada (x:%1, y:%2, %3x%4)</translation>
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
        <source>The start time must be later than the current time.</source>
        <translation>La hora de inicio debe ser posterior a la hora actual.</translation>
    </message>
    <message>
        <source>Please ensure a recording duration of at least 2 seconds.</source>
        <translation>La grabación debe durar al menos 2 segundos.</translation>
    </message>
    <message>
        <source>Only tasks lasting less than 24 hours can be recorded.</source>
        <translation>Solo se pueden grabar tareas de menos de 24 horas.</translation>
    </message>
</context>
<context>
    <name>record_task_settingClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Programador de tareas</translation>
    </message>
    <message>
        <source>Record Timer</source>
        <translation>Temporizador de grabación</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Ajustes de hora</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Fin de la tarea</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Ajustes de grabación</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Área de grabación</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Sonido del sistema</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Tras la grabación</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir del programa</translation>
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