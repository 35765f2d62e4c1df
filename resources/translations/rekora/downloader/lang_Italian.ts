<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>Download del file completato.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se il download non riesce, segnalaci il problema. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>La segnalazione verrà inviata al team di assistenza</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descrivi il problema in dettaglio (max. 1.000 caratteri)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Scrivi la tua domanda (facoltativo)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Lascia il tuo indirizzo e-mail di contatto</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Inserisci la tua e-mail (obbligatorio)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>L'e-mail non può essere vuota.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprova.</translation>
    </message>
</context>
<context>
    <name>converter</name>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Impossibile scrivere il file %1
Forse non hai i permessi.
Riprova con un'altra cartella.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Il link incollato richiede l'accesso per il download. (L'app non supporta il download; per scaricare questo video, scarica un'altra app)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can't download playlists. Try another app.</source>
        <translation>L'URL incollato è una playlist; la nostra app non può scaricare playlist. Prova un'altra app.</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Scarica l'app</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Rekora or try another app to get the entire playlist.</source>
        <translation>Questo video fa parte di una playlist. Scarica solo questo video con Rekora o prova un'altra app per l'intera playlist.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Solo questo</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Registrati</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>Perché la registrazione tramite URL è un passo avanti?</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>Cattura direttamente video ad alta definizione</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>Esegui più registrazioni in contemporanea</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>Più veloce dei metodi di registrazione standard</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>Come registrare video in streaming tramite URL?</translation>
    </message>
    <message>
        <source>Access any streaming site and copy
a video link.</source>
        <translation>Apri un sito di streaming e
copia il link di un video.</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and
click "REC."</source>
        <translation>Incolla l'URL nella casella di ricerca
e fai clic su "REC".</translation>
    </message>
    <message>
        <source>Recording begins automatically,
no further action required.</source>
        <translation>La registrazione parte da sola,
senza altre azioni.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversione musica</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Unione video</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Segnala&lt;/u&gt; &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Cancella tutte le attività</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>Registra video in streaming</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Passo 1: apri un sito di streaming e copia il link di un video.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Vai ora</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Percorso file:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Avvia tutti</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausa tutti</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversione musica ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Unione video ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vuoi davvero eliminare l'elenco?</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Passo 2: incolla l'URL nella casella di ricerca e fai clic su</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>cerca</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Record  streaming videos</source>
        <translation>Registra video in streaming</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Passo 1: apri un sito di streaming e copia il link di un video.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Vai ora</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Passo 2: incolla l'URL nella casella di ricerca e fai clic su</translation>
    </message>
    <message>
        <source>Video (%1)</source>
        <translation>Video (%1)</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Audio (%1)</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>cancella</translation>
    </message>
    <message>
        <source>search</source>
        <translation>cerca</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Il file è stato eliminato!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Elimina anche il file scaricato</translation>
    </message>
    <message>
        <source>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;We couldn't find a match for "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</source>
        <translation>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;Nessun risultato per "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Vuoi davvero eliminare l'elemento selezionato?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Elimina anche il file convertito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>download_frameClass</name>
    <message>
        <source>guid</source>
        <translation>guida</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>cancella</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>Registra video in streaming tramite URL</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>Incolla qui il link del video. (1 URL per riga. A capo con Invio.)</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL non valido, copia un URL come:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Percorso file</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>Siti supportati</translation>
    </message>
    <message>
        <source>View All &gt;</source>
        <translation>Vedi tutti &gt;</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Vuoi davvero svuotare l'elenco?</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>A causa di diversi casi non supportati nei link, il download non è possibile.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
