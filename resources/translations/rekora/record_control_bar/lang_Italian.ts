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
    <message>
        <source>The recording did not start: the disk of the folder %1 is full.</source>
        <translation>La registrazione non è stata avviata: il disco della cartella %1 è pieno.</translation>
    </message>
    <message>
        <source>The recording did not start: the folder %1 cannot be written to. Choose another record folder in the settings.</source>
        <translation>La registrazione non è stata avviata: non è possibile scrivere nella cartella %1. Scegli un'altra cartella di registrazione nelle impostazioni.</translation>
    </message>
    <message>
        <source>The recording did not start: its file %1 could not be written.</source>
        <translation>La registrazione non è stata avviata: non è stato possibile scrivere il suo file %1.</translation>
    </message>
    <message>
        <source>The disk is full, so the recording stopped.</source>
        <translation>Il disco è pieno, quindi la registrazione si è interrotta.</translation>
    </message>
    <message>
        <source>The folder %1 can no longer be written to, so the recording stopped.</source>
        <translation>Non è più possibile scrivere nella cartella %1, quindi la registrazione si è interrotta.</translation>
    </message>
    <message>
        <source>The recording stopped because its file could not be written.</source>
        <translation>La registrazione si è interrotta perché non è stato possibile scrivere il suo file.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1 and added to the library.</source>
        <translation>Quanto registrato fino a quel momento è salvato come %1 e aggiunto alla libreria.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1, but it could not be added to the library.</source>
        <translation>Quanto registrato fino a quel momento è salvato come %1, ma non è stato possibile aggiungerlo alla libreria.</translation>
    </message>
    <message>
        <source>What was recorded until then is kept as %1, but it does not play, so it was not added to the library.</source>
        <translation>Quanto registrato fino a quel momento è conservato come %1, ma non si riproduce, quindi non è stato aggiunto alla libreria.</translation>
    </message>
    <message>
        <source>Nothing of it could be kept.</source>
        <translation>Non è stato possibile conservarne nulla.</translation>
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