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
    <message>
        <source>The recording did not start: the disk of the folder %1 is full.</source>
        <translation>Die Aufnahme wurde nicht gestartet: Der Datenträger des Ordners %1 ist voll.</translation>
    </message>
    <message>
        <source>The recording did not start: the folder %1 cannot be written to. Choose another record folder in the settings.</source>
        <translation>Die Aufnahme wurde nicht gestartet: In den Ordner %1 kann nicht geschrieben werden. Wählen Sie in den Einstellungen einen anderen Aufnahmeordner.</translation>
    </message>
    <message>
        <source>The recording did not start: its file %1 could not be written.</source>
        <translation>Die Aufnahme wurde nicht gestartet: Ihre Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The disk is full, so the recording stopped.</source>
        <translation>Der Datenträger ist voll, daher wurde die Aufnahme beendet.</translation>
    </message>
    <message>
        <source>The folder %1 can no longer be written to, so the recording stopped.</source>
        <translation>In den Ordner %1 kann nicht mehr geschrieben werden, daher wurde die Aufnahme beendet.</translation>
    </message>
    <message>
        <source>The recording stopped because its file could not be written.</source>
        <translation>Die Aufnahme wurde beendet, weil ihre Datei nicht geschrieben werden konnte.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1 and added to the library.</source>
        <translation>Das bis dahin Aufgenommene ist als %1 gespeichert und zur Bibliothek hinzugefügt.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1, but it could not be added to the library.</source>
        <translation>Das bis dahin Aufgenommene ist als %1 gespeichert, konnte aber nicht zur Bibliothek hinzugefügt werden.</translation>
    </message>
    <message>
        <source>What was recorded until then is kept as %1, but it does not play, so it was not added to the library.</source>
        <translation>Das bis dahin Aufgenommene bleibt als %1 erhalten, lässt sich aber nicht abspielen und wurde daher nicht zur Bibliothek hinzugefügt.</translation>
    </message>
    <message>
        <source>Nothing of it could be kept.</source>
        <translation>Davon konnte nichts erhalten werden.</translation>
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