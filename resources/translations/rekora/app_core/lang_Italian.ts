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
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings were kept. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>Il file della libreria era danneggiato, quindi Rekora ne ha creato uno nuovo. Le tue impostazioni sono state conservate. Voci della libreria conservate: %1. Il file danneggiato è conservato come %2</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings could not be read and are back to the defaults. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>Il file della libreria era danneggiato, quindi Rekora ne ha creato uno nuovo. Le tue impostazioni non sono leggibili e sono tornate ai valori predefiniti. Voci della libreria conservate: %1. Il file danneggiato è conservato come %2</translation>
    </message>
    <message>
        <source>Library changes kept from the last run could not be read and were not applied. The file is kept as %1</source>
        <translation>Le modifiche alla libreria conservate dall&apos;ultima sessione non sono leggibili e non sono state applicate. Il file è conservato come %1</translation>
    </message>
    <message>
        <source>The scheduled recording settings could not be read and are back to the defaults. The file is kept as %1</source>
        <translation>Le impostazioni della registrazione pianificata non sono leggibili e sono tornate ai valori predefiniti. Il file è conservato come %1</translation>
    </message>
    <message>
        <source>Your settings cannot be read now (the library file is in use by another program). Until they can, Rekora uses the default settings: recordings are saved in %1 as %2.</source>
        <translation>Le tue impostazioni non possono essere lette ora (il file della libreria è usato da un altro programma). Fino ad allora Rekora usa le impostazioni predefinite: le registrazioni vengono salvate in %1 come %2.</translation>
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