<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>record_task_logic</name>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>Das Bild des Bildschirms konnte nicht abgerufen werden. Minimieren und die Aufnahme fortsetzen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>record_task_setting</name>
    <message>
        <source>Note: the recording duration is up to 24 hours.</source>
        <translation>Hinweis: Eine Aufnahme dauert höchstens 24 Stunden.</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Ohne Ton</translation>
    </message>
    <message>
        <source>Custom (x:%1, y:%2, %3x%4)</source>
        <translation>Benutzerdefiniert (x:%1, y:%2, %3x%4)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The start time must be later than the current time.</source>
        <translation>Die Startzeit muss nach der aktuellen Uhrzeit liegen.</translation>
    </message>
    <message>
        <source>Please ensure a recording duration of at least 2 seconds.</source>
        <translation>Die Aufnahme muss mindestens 2 Sekunden dauern.</translation>
    </message>
    <message>
        <source>Only tasks lasting less than 24 hours can be recorded.</source>
        <translation>Nur Aufgaben mit höchstens 24 Stunden Dauer können aufgenommen werden.</translation>
    </message>
</context>
<context>
    <name>record_task_settingClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Aufgabenplaner</translation>
    </message>
    <message>
        <source>Record Timer</source>
        <translation>Aufnahme-Timer</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Zeiteinstellungen</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Aufgabe beenden</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Aufnahmebereich</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Nach der Aufnahme</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>