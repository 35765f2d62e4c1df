<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl">
<context>
    <name>desktop_webcam_preview</name>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>Verplaats het camerabeeld naar het opnamegebied.</translation>
    </message>
    <message>
        <source>The webcam offers no resolution to record with.</source>
        <translation>De webcam biedt geen resolutie om mee op te nemen.</translation>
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
        <translation>Resolutie:</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>Systeemgeluid:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Microfoon:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Bestandslocatie wijzigen</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>Geen webcam</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>Geen microfoon</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>Geen luidspreker</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>Geen resolutie</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Geen geluid</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>choose dir</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>No webcam was found. Connect one and open this page again.</source>
        <translation>Er is geen webcam gevonden. Sluit er een aan en open deze pagina opnieuw.</translation>
    </message>
</context>
<context>
    <name>webcam_display</name>
    <message>
        <source>webcam_display</source>
        <translation>Webcamweergave</translation>
    </message>
</context>
</TS>