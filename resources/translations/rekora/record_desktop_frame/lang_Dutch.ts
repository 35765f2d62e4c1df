<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl">
<context>
    <name>capture_range_bar</name>
    <message>
        <source>Select region</source>
        <translation>Gebied selecteren</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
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
        <translation>Opname starten/stoppen</translation>
    </message>
    <message>
        <source>Pause/Resume recording</source>
        <translation>Opname pauzeren/hervatten</translation>
    </message>
</context>
<context>
    <name>record_desktop_frame</name>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>Het bureaubladbeeld kon niet worden opgehaald. Minimaliseren en doorgaan met opnemen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
</TS>