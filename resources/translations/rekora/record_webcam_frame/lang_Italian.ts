<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it">
<context>
    <name>desktop_webcam_preview</name>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>Sposta la webcam all'interno dell'area selezionata.</translation>
    </message>
    <message>
        <source>The webcam offers no resolution to record with.</source>
        <translation>La webcam non offre alcuna risoluzione per registrare.</translation>
    </message>
</context>
<context>
    <name>record_webcam_frame</name>
    <message>
        <source>Webcam:</source>
        <translation>Webcam:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>Audio di sistema:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Microfono:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso file:</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Cambia percorso file</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>Senza webcam</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>Senza microfono</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>Senza altoparlante</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>Senza risoluzione</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Senza audio</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>choose dir</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>No webcam was found. Connect one and open this page again.</source>
        <translation>Nessuna webcam trovata. Collegane una e riapri questa pagina.</translation>
    </message>
</context>
<context>
    <name>webcam_display</name>
    <message>
        <source>webcam_display</source>
        <translation>Anteprima webcam</translation>
    </message>
</context>
</TS>