<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es">
<context>
    <name>desktop_webcam_preview</name>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>Debe mover la cámara dentro del área seleccionada.</translation>
    </message>
    <message>
        <source>The webcam offers no resolution to record with.</source>
        <translation>La cámara web no ofrece ninguna resolución para grabar.</translation>
    </message>
</context>
<context>
    <name>record_webcam_frame</name>
    <message>
        <source>Webcam:</source>
        <translation>Cámara web:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>Sonido del sistema:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Micrófono:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación del archivo:</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Cambiar ubicación del archivo</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>Sin cámara web</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>Sin micrófono</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>Sin altavoz</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>Sin resolución</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>choose dir</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>No webcam was found. Connect one and open this page again.</source>
        <translation>No se encontró ninguna cámara web. Conecte una y vuelva a abrir esta página.</translation>
    </message>
</context>
<context>
    <name>webcam_display</name>
    <message>
        <source>webcam_display</source>
        <translation>Vista de la cámara web</translation>
    </message>
</context>
</TS>