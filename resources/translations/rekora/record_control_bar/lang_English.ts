<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>record_control_bar</name>
    <message>
        <source>Pause (%1)</source>
        <translation>Pause (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>Stop (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Take screenshot</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Auto stop</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annotate</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The recording was saved as %1, but it could not be added to the library.</source>
        <translation>The recording was saved as %1, but it could not be added to the library.</translation>
    </message>
    <message>
        <source>The recording %1 could not be read back, so it was not added to the library. The file is kept.</source>
        <translation>The recording %1 could not be read back, so it was not added to the library. The file is kept.</translation>
    </message>
    <message>
        <source>The recording did not start: the disk of the folder %1 is full.</source>
        <translation>The recording did not start: the disk of the folder %1 is full.</translation>
    </message>
    <message>
        <source>The recording did not start: the folder %1 cannot be written to. Choose another record folder in the settings.</source>
        <translation>The recording did not start: the folder %1 cannot be written to. Choose another record folder in the settings.</translation>
    </message>
    <message>
        <source>The recording did not start: its file %1 could not be written.</source>
        <translation>The recording did not start: its file %1 could not be written.</translation>
    </message>
    <message>
        <source>The disk is full, so the recording stopped.</source>
        <translation>The disk is full, so the recording stopped.</translation>
    </message>
    <message>
        <source>The folder %1 can no longer be written to, so the recording stopped.</source>
        <translation>The folder %1 can no longer be written to, so the recording stopped.</translation>
    </message>
    <message>
        <source>The recording stopped because its file could not be written.</source>
        <translation>The recording stopped because its file could not be written.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1 and added to the library.</source>
        <translation>What was recorded until then is saved as %1 and added to the library.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1, but it could not be added to the library.</source>
        <translation>What was recorded until then is saved as %1, but it could not be added to the library.</translation>
    </message>
    <message>
        <source>What was recorded until then is kept as %1, but it does not play, so it was not added to the library.</source>
        <translation>What was recorded until then is kept as %1, but it does not play, so it was not added to the library.</translation>
    </message>
    <message>
        <source>Nothing of it could be kept.</source>
        <translation>Nothing of it could be kept.</translation>
    </message>
</context>
<context>
    <name>record_task_barClass</name>
    <message>
        <source>Auto stop</source>
        <translation>Auto stop</translation>
    </message>
    <message>
        <source>Recording duration</source>
        <translation>Recording duration</translation>
    </message>
    <message>
        <source>One time</source>
        <translation>One time</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>