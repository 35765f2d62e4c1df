<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>capture_range_bar</name>
    <message>
        <source>Select region</source>
        <translation>Select region</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
</context>
<context>
    <name>cutdown_animation</name>
    <message>
        <source>Rekora</source>
        <translation>Rekora</translation>
    </message>
</context>
<context>
    <name>cutdown_tip_widget</name>
    <message>
        <source>Rekora</source>
        <translation>Rekora</translation>
    </message>
</context>
<context>
    <name>cutdown_tip_widgetClass</name>
    <message>
        <source>Start/Stop recording</source>
        <translation>Start/Stop recording</translation>
    </message>
    <message>
        <source>Pause/Resume recording</source>
        <translation>Pause/Resume recording</translation>
    </message>
</context>
<context>
    <name>record_desktop_frame</name>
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
</TS>