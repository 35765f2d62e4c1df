<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl">
<context>
    <name>record_task_logic</name>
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
<context>
    <name>record_task_setting</name>
    <message>
        <source>Note: the recording duration is up to 24 hours.</source>
        <translation>Let op: een opname duurt hoogstens 24 uur.</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Zonder geluid</translation>
    </message>
    <message>
        <source>Custom (x:%1, y:%2, %3x%4)</source>
        <translation>Aangepast (x:%1, y:%2, %3x%4)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The start time must be later than the current time.</source>
        <translation>De begintijd moet later zijn dan de huidige tijd.</translation>
    </message>
    <message>
        <source>Please ensure a recording duration of at least 2 seconds.</source>
        <translation>Zorg voor een opnameduur van minstens 2 seconden.</translation>
    </message>
    <message>
        <source>Only tasks lasting less than 24 hours can be recorded.</source>
        <translation>Alleen taken korter dan 24 uur kunnen worden opgenomen.</translation>
    </message>
</context>
<context>
    <name>record_task_settingClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Taakplanner</translation>
    </message>
    <message>
        <source>Record Timer</source>
        <translation>Opnametimer</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Tijdinstellingen</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Taak beëindigen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Stoptijd</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Opname-instellingen</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Opnamegebied</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Volledig</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Systeemgeluid</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Na de opname</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Niets doen</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>