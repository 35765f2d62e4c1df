<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>record_task_logic</name>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>Failed to get desktop screenor minimized to continue recording?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>record_task_setting</name>
    <message>
        <source>Note: the recording duration is up to 24 hours.</source>
        <translation>Note: the recording duration is up to 24 hours.</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Without Sound</translation>
    </message>
    <message>
        <source>Custom (x:%1, y:%2, %3x%4)</source>
        <translation>Custom (x:%1, y:%2, %3x%4)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The start time must be later than the current time.</source>
        <translation>The start time must be later than the current time.</translation>
    </message>
    <message>
        <source>Please ensure a recording duration of at least 2 seconds.</source>
        <translation>Please ensure a recording duration of at least 2 seconds.</translation>
    </message>
    <message>
        <source>Only tasks lasting less than 24 hours can be recorded.</source>
        <translation>Only tasks lasting less than 24 hours can be recorded.</translation>
    </message>
</context>
<context>
    <name>record_task_settingClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Task Scheduler</translation>
    </message>
    <message>
        <source>Record Timer</source>
        <translation>Record Timer</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Time Settings</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>End Task</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Stop Time</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Recording Settings</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Recording Area</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>System Sound</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Recording Ended</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Do Nothing</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Exit Program</translation>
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