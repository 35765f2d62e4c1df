<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es">
<context>
    <name>record_main_frame</name>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="324" />
        <source>More Tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="697" />
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="710" />
        <source>Auto Stop</source>
        <translation>Parada automática</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="744" />
        <source>Recording duration</source>
        <translation>Duración de grabación</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="775" />
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="826" />
        <source>One time</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="855" />
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="960" />
        <source>Task Scheduler</source>
        <translation>Programador</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="1025" />
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="77" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="414" />
        <source>Change File Location</source>
        <translation>Cambiar ubicación</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="91" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="185" />
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="114" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="184" />
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="186" />
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="187" />
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="188" />
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="189" />
        <source>Webcam</source>
        <translation>Cámara web</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="190" />
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="191" />
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="192" />
        <source>Background Remover</source>
        <translation>Eliminar fondo</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="193" />
        <source>Watermark Remover</source>
        <translation>Eliminar marca de agua</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="194" />
        <source>Video Converter</source>
        <translation>Convertidor de vídeo</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="58" />
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="78" />
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="80" />
        <source>Contact Us</source>
        <translation>Contáctenos</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="82" />
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="85" />
        <source>About Us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="71" />
        <source>Hotkey is registered by other applications:</source>
        <translation>Atajo registrado por otras aplicaciones:</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="72" />
        <source>Do you want to change the hotkey now?</source>
        <translation>¿Desea cambiar el atajo ahora?</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="73" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="74" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>