<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es">
<context>
    <name>capture_range_bar</name>
    <message>
        <source>Select region</source>
        <translation>Seleccionar región</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
</context>
<context>
    <name>cutdown_animation</name>
    <message>
        <source>Rekora</source>
        <translation>Rekora</translation>
    </message>
</context>
<context>
    <name>cutdown_tip_widget</name>
    <message>
        <source>Rekora</source>
        <translation>Rekora</translation>
    </message>
</context>
<context>
    <name>cutdown_tip_widgetClass</name>
    <message>
        <source>Start/Stop recording</source>
        <translation>Iniciar/detener grabación</translation>
    </message>
    <message>
        <source>Pause/Resume recording</source>
        <translation>Pausar/reanudar grabación</translation>
    </message>
</context>
<context>
    <name>record_desktop_frame</name>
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
</TS>