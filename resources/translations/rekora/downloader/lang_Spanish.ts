<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>Descarga del archivo completada.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si la descarga falla, infórmanos del problema. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>El informe se enviará al equipo de soporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Describe el problema en detalle (máx. 1.000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escribe tu pregunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Deja tu correo electrónico de contacto</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Introduce tu correo (obligatorio)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>El correo no puede estar vacío.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Error de red. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>converter</name>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>No se puede escribir el archivo %1
Quizá no tengas permiso.
Inténtalo de nuevo con otra carpeta.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>El enlace que has pegado requiere iniciar sesión para descargar. (La aplicación no lo admite; para descargar este vídeo, descarga otra aplicación)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can't download playlists. Try another app.</source>
        <translation>La URL que has pegado es una lista de reproducción; nuestra aplicación no puede descargar listas. Prueba otra aplicación.</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Descargar app</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Rekora or try another app to get the entire playlist.</source>
        <translation>Este vídeo está en una lista de reproducción. Descárgalo solo con Rekora o prueba otra aplicación para obtener la lista completa.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Solo este</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>Preparar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Grabados</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>¿Por qué grabar mediante URL va un paso por delante?</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>Captura vídeo en alta definición directamente</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>Realiza varias grabaciones a la vez</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>Más rápido que los métodos de grabación habituales</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>¿Cómo grabar vídeos en streaming mediante URL?</translation>
    </message>
    <message>
        <source>Access any streaming site and copy
a video link.</source>
        <translation>Abre un sitio de streaming y
copia el enlace de un vídeo.</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and
click "REC."</source>
        <translation>Pega la URL en el cuadro de búsqueda
y haz clic en «REC».</translation>
    </message>
    <message>
        <source>Recording begins automatically,
no further action required.</source>
        <translation>La grabación empieza sola,
sin más pasos.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Terminar descarga</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Convirtiendo música</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Uniendo vídeo</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Informar&lt;/u&gt; &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Terminar descarga</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Abrir enlace en el navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Borrar todas las tareas</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>Grabar vídeos en streaming</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Paso 1: abre un sitio de streaming y copia el enlace de un vídeo.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar todo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todo</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convirtiendo música ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Uniendo vídeo ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>¿Seguro que quieres eliminar la lista?</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Paso 2: pega la URL en el cuadro de búsqueda y haz clic en</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir enlace en el navegador</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>buscar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Record  streaming videos</source>
        <translation>Grabar vídeos en streaming</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Paso 1: abre un sitio de streaming y copia el enlace de un vídeo.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Paso 2: pega la URL en el cuadro de búsqueda y haz clic en</translation>
    </message>
    <message>
        <source>Video (%1)</source>
        <translation>Vídeo (%1)</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Audio (%1)</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>borrar</translation>
    </message>
    <message>
        <source>search</source>
        <translation>buscar</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>¡El archivo se ha eliminado!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Eliminar también el archivo descargado</translation>
    </message>
    <message>
        <source>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;We couldn't find a match for "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</source>
        <translation>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;No encontramos resultados para "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>¿Seguro que quieres eliminar el elemento seleccionado?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Eliminar también el archivo convertido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>download_frameClass</name>
    <message>
        <source>guid</source>
        <translation>guía</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>borrar</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>Grabar vídeos en streaming mediante URL</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>Pega aquí el enlace del vídeo. (1 URL por línea. Salto de línea con Intro.)</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL no válida, copia una URL como:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>Sitios compatibles</translation>
    </message>
    <message>
        <source>View All &gt;</source>
        <translation>Ver todo &gt;</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>¿Seguro que quieres vaciar la lista?</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>Debido a varios casos no admitidos en los enlaces, no es posible descargar.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
