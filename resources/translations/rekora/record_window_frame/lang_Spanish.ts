<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es">
<context>
    <name>record_window_frame</name>
    <message>
        <source>Select window</source>
        <translation>Seleccionar ventana</translation>
    </message>
    <message>
        <source>With the chosen window closed, whether to keep recording the full screen?</source>
        <translation>La ventana elegida está cerrada. ¿Desea seguir grabando la pantalla completa?</translation>
    </message>
    <message>
        <source>The recording window is inactive, please pin it to the top before recording.</source>
        <translation>La ventana que se va a grabar está inactiva. Colóquela en primer plano antes de grabar.</translation>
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
        <source>Not window selected, whether to continue recording the entire screen?</source>
        <translation>No se ha seleccionado ninguna ventana. ¿Desea grabar toda la pantalla?</translation>
    </message>
    <message>
        <source>Open the App/Window that needs to be recorded</source>
        <translation>Abra la aplicación o la ventana que desea grabar</translation>
    </message>
</context>
<context>
    <name>window_select_list</name>
    <message>
        <source>window_select_list</source>
        <translation>Lista de ventanas</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Seleccionar ventana</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>