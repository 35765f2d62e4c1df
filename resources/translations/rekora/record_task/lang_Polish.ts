<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl">
<context>
    <name>record_task_logic</name>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>Nie udało się pobrać obrazu pulpitu. Zminimalizować i kontynuować nagrywanie?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>record_task_setting</name>
    <message>
        <source>Note: the recording duration is up to 24 hours.</source>
        <translation>Uwaga: nagranie może trwać najwyżej 24 godziny.</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Bez dźwięku</translation>
    </message>
    <message>
        <source>Custom (x:%1, y:%2, %3x%4)</source>
        <translation>Własny (x:%1, y:%2, %3x%4)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The start time must be later than the current time.</source>
        <translation>Czas rozpoczęcia musi być późniejszy niż bieżący.</translation>
    </message>
    <message>
        <source>Please ensure a recording duration of at least 2 seconds.</source>
        <translation>Nagranie musi trwać co najmniej 2 sekundy.</translation>
    </message>
    <message>
        <source>Only tasks lasting less than 24 hours can be recorded.</source>
        <translation>Można nagrywać tylko zadania trwające krócej niż 24 godziny.</translation>
    </message>
</context>
<context>
    <name>record_task_settingClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Harmonogram zadań</translation>
    </message>
    <message>
        <source>Record Timer</source>
        <translation>Nagrywanie z timerem</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Ustawienia czasu</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Czas rozpoczęcia</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Koniec zadania</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Czas zakończenia</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Ustawienia nagrywania</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Obszar nagrywania</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Dźwięk systemowy</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Po nagraniu</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Nic nie rób</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>