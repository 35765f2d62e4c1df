<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>Datei-Download abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Wenn der Download fehlschlägt, melden Sie uns bitte das Problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Der Bericht wird an das Support-Team gesendet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschreiben Sie das Problem ausführlich (max. 1.000 Zeichen)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Schreiben Sie Ihre Frage auf (optional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse an</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>E-Mail eingeben (erforderlich)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>Die E-Mail-Adresse darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>converter</name>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Datei %1 kann nicht geschrieben werden
Möglicherweise fehlt Ihnen die Berechtigung.
Versuchen Sie es mit einem anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Für den eingefügten Link ist zum Herunterladen eine Anmeldung nötig. (Die App unterstützt das nicht; um dieses Video herunterzuladen, laden Sie bitte eine andere App herunter)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can't download playlists. Try another app.</source>
        <translation>Die eingefügte URL ist eine Playlist; unsere App kann keine Playlists herunterladen. Versuchen Sie eine andere App.</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>App holen</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Rekora or try another app to get the entire playlist.</source>
        <translation>Dieses Video ist Teil einer Playlist. Laden Sie nur dieses Video mit Rekora herunter, oder versuchen Sie eine andere App für die ganze Playlist.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Nur dieses</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>Vorbereiten</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>Warum ist die Aufnahme per URL einen Schritt voraus?</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>HD-Video direkt aufnehmen</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>Mehrere Aufnahmen gleichzeitig ausführen</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>Schneller als herkömmliche Aufnahmemethoden</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>Wie nimmt man Streaming-Videos per URL auf?</translation>
    </message>
    <message>
        <source>Access any streaming site and copy
a video link.</source>
        <translation>Öffnen Sie eine Streaming-Seite und
kopieren Sie einen Videolink.</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and
click "REC."</source>
        <translation>Fügen Sie die URL in das Suchfeld ein
und klicken Sie auf „REC“.</translation>
    </message>
    <message>
        <source>Recording begins automatically,
no further action required.</source>
        <translation>Die Aufnahme startet automatisch,
weitere Schritte sind nicht nötig.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Musik wird konvertiert</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video wird zusammengeführt</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Melden&lt;/u&gt; &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Alle Aufgaben löschen</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>Streaming-Videos aufnehmen</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Schritt 1: Öffnen Sie eine Streaming-Seite und kopieren Sie einen Videolink.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Jetzt starten</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alle starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alle anhalten</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Musik wird konvertiert ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video wird zusammengeführt ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Schritt 2: Fügen Sie die URL in das Suchfeld ein und klicken Sie auf</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Record  streaming videos</source>
        <translation>Streaming-Videos aufnehmen</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Schritt 1: Öffnen Sie eine Streaming-Seite und kopieren Sie einen Videolink.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Jetzt starten</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Schritt 2: Fügen Sie die URL in das Suchfeld ein und klicken Sie auf</translation>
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
        <translation>leeren</translation>
    </message>
    <message>
        <source>search</source>
        <translation>suchen</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Die Datei wurde gelöscht!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Auch die heruntergeladene Datei löschen</translation>
    </message>
    <message>
        <source>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;We couldn't find a match for "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</source>
        <translation>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;Keine Treffer für "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Möchten Sie den ausgewählten Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Auch die konvertierte Datei löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>download_frameClass</name>
    <message>
        <source>guid</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>leeren</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>Streaming-Videos per URL aufnehmen</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>Fügen Sie hier den Videolink ein. (1 URL pro Zeile. Neue Zeile mit Eingabe.)</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Ungültige URL, kopieren Sie eine URL wie:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>Unterstützte Seiten</translation>
    </message>
    <message>
        <source>View All &gt;</source>
        <translation>Alle anzeigen &gt;</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Möchten Sie die Liste wirklich leeren?</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>Wegen mehrerer nicht unterstützter Fälle in den Links ist kein Download möglich.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
