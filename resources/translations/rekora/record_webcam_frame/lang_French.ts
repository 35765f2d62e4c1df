<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>desktop_webcam_preview</name>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>Vous devez déplacer la caméra dans la zone sélectionnée.</translation>
    </message>
    <message>
        <source>The webcam offers no resolution to record with.</source>
        <translation>La webcam ne propose aucune résolution pour l'enregistrement.</translation>
    </message>
</context>
<context>
    <name>record_webcam_frame</name>
    <message>
        <source>Webcam:</source>
        <translation>Webcam :</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>Son du système :</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Microphone :</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Changer l'emplacement</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>Sans webcam</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>Sans microphone</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>Sans haut-parleur</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>Sans résolution</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sans son</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d'options</translation>
    </message>
    <message>
        <source>choose dir</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>No webcam was found. Connect one and open this page again.</source>
        <translation>Aucune webcam n'a été trouvée. Branchez-en une et rouvrez cette page.</translation>
    </message>
</context>
<context>
    <name>webcam_display</name>
    <message>
        <source>webcam_display</source>
        <translation>Aperçu de la webcam</translation>
    </message>
</context>
</TS>