<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>record_control_bar</name>
    <message>
        <source>Pause (%1)</source>
        <translation>Pause (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>Beenden (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Bildschirmfoto aufnehmen</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Automatisch stoppen</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The recording was saved as %1, but it could not be added to the library.</source>
        <translation>Die Aufnahme wurde als %1 gespeichert, konnte aber nicht zur Bibliothek hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The recording %1 could not be read back, so it was not added to the library. The file is kept.</source>
        <translation>Die Aufnahme %1 konnte nicht gelesen werden und wurde daher nicht zur Bibliothek hinzugefügt. Die Datei bleibt erhalten.</translation>
    </message>
</context>
<context>
    <name>record_task_barClass</name>
    <message>
        <source>Auto stop</source>
        <translation>Automatisch stoppen</translation>
    </message>
    <message>
        <source>Recording duration</source>
        <translation>Aufnahmedauer</translation>
    </message>
    <message>
        <source>One time</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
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