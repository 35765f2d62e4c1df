<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl">
<context>
    <name>record_control_bar</name>
    <message>
        <source>Pause (%1)</source>
        <translation>Wstrzymaj (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>Zatrzymaj (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Zrób zrzut ekranu</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Automatyczne zatrzymanie</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Adnotuj</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Reflektor</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>The recording was saved as %1, but it could not be added to the library.</source>
        <translation>Nagranie zapisano jako %1, ale nie udało się dodać go do biblioteki.</translation>
    </message>
</context>
<context>
    <name>record_task_barClass</name>
    <message>
        <source>Auto stop</source>
        <translation>Automatyczne zatrzymanie</translation>
    </message>
    <message>
        <source>Recording duration</source>
        <translation>Czas nagrania</translation>
    </message>
    <message>
        <source>One time</source>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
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