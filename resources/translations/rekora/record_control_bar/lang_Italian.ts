<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it">
<context>
    <name>record_control_bar</name>
    <message>
        <source>Pause (%1)</source>
        <translation>Pausa (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>Interrompi (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Cattura schermata</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Arresto automatico</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annota</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Riflettore</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>The recording was saved as %1, but it could not be added to the library.</source>
        <translation>La registrazione è stata salvata come %1, ma non è stato possibile aggiungerla alla libreria.</translation>
    </message>
    <message>
        <source>The recording %1 could not be read back, so it was not added to the library. The file is kept.</source>
        <translation>Non è stato possibile rileggere la registrazione %1, quindi non è stata aggiunta alla libreria. Il file viene conservato.</translation>
    </message>
</context>
<context>
    <name>record_task_barClass</name>
    <message>
        <source>Auto stop</source>
        <translation>Arresto automatico</translation>
    </message>
    <message>
        <source>Recording duration</source>
        <translation>Durata registrazione</translation>
    </message>
    <message>
        <source>One time</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>