<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>desktop_webcam_preview</name>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>You need to move the camera into the selection range.</translation>
    </message>
    <message>
        <source>The webcam offers no resolution to record with.</source>
        <translation>The webcam offers no resolution to record with.</translation>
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
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>System Sound:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Microphone:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>File Location:</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Change File Location</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>Without Webcam</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>Without Microphone</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>Without Speaker</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>Without Resolution</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Without Sound</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>More Options</translation>
    </message>
    <message>
        <source>choose dir</source>
        <translation>choose dir</translation>
    </message>
    <message>
        <source>No webcam was found. Connect one and open this page again.</source>
        <translation>No webcam was found. Connect one and open this page again.</translation>
    </message>
</context>
<context>
    <name>webcam_display</name>
    <message>
        <source>webcam_display</source>
        <translation>webcam_display</translation>
    </message>
</context>
</TS>