<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>desktop_webcam_preview</name>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>Verschieben Sie das Kamerabild in den ausgewählten Bereich.</translation>
    </message>
    <message>
        <source>The webcam offers no resolution to record with.</source>
        <translation>Die Webcam bietet keine Auflösung für die Aufnahme an.</translation>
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
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>Systemton:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Mikrofon:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>Ohne Webcam</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>Ohne Mikrofon</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>Ohne Lautsprecher</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>Ohne Auflösung</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Ohne Ton</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mehr Optionen</translation>
    </message>
    <message>
        <source>choose dir</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>No webcam was found. Connect one and open this page again.</source>
        <translation>Es wurde keine Webcam gefunden. Schließen Sie eine an und öffnen Sie diese Seite erneut.</translation>
    </message>
</context>
<context>
    <name>webcam_display</name>
    <message>
        <source>webcam_display</source>
        <translation>Webcam-Vorschau</translation>
    </message>
</context>
</TS>