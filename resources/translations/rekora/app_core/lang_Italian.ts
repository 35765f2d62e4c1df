<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>capturescreen_messagebox</name>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Screenshot copiato negli appunti.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don't show this again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>record_gmain</name>
    <message>
        <source>Already recording scheduled. Want to proceed with new recording? If yes, current schedule discarded if overlap with new recording.</source>
        <translation>È già pianificata una registrazione. Vuoi procedere con una nuova registrazione? Se sì, la pianificazione attuale verrà annullata se si sovrappone alla nuova registrazione.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>While recording is ongoing, are you sure to exit the program? Note that recorded files will still be saved even if halted.)</source>
        <translation>È in corso una registrazione. Vuoi davvero uscire dal programma? I file registrati verranno comunque salvati.</translation>
    </message>
    <message>
        <source>The record folder %1 cannot be written. Until it can, recordings and screenshots are saved in %2; your setting is kept.</source>
        <translation>Impossibile scrivere nella cartella di registrazione %1. Finché non sarà possibile, registrazioni e screenshot vengono salvati in %2; la tua impostazione resta invariata.</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended has been recovered and added to the library: %1</source>
        <translation>Una registrazione non terminata alla precedente chiusura di Rekora è stata recuperata e aggiunta alla libreria: %1</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended could not be recovered; the file is kept: %1</source>
        <translation>Non è stato possibile recuperare una registrazione non terminata alla precedente chiusura di Rekora; il file viene conservato: %1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended have been recovered and added to the library: %1</source>
        <translation>Alcune registrazioni non terminate alla precedente chiusura di Rekora sono state recuperate e aggiunte alla libreria: %1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended could not be recovered; the files are kept: %1</source>
        <translation>Non è stato possibile recuperare alcune registrazioni non terminate alla precedente chiusura di Rekora; i file vengono conservati: %1</translation>
    </message>
</context>
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>Tabella del database creata correttamente!
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>Creazione della tabella del database non riuscita!
</translation>
    </message>
</context>
<context>
    <name>disk_write</name>
    <message>
        <source>The screenshot could not be saved: the disk is full. It is still on the clipboard.</source>
        <translation>Non è stato possibile salvare lo screenshot: il disco è pieno. Si trova ancora negli appunti.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: the folder %1 cannot be written to. It is still on the clipboard.</source>
        <translation>Non è stato possibile salvare lo screenshot: non è possibile scrivere nella cartella %1. Si trova ancora negli appunti.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved in %1. It is still on the clipboard.</source>
        <translation>Non è stato possibile salvare lo screenshot in %1. Si trova ancora negli appunti.</translation>
    </message>
</context>
</TS>