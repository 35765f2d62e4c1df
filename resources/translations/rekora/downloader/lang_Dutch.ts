<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>Bestand gedownload.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Een probleem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Als het downloaden mislukt, meld het probleem dan aan ons. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Het rapport wordt naar het supportteam gestuurd</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschrijf het probleem in detail (max. 1.000 tekens)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Schrijf uw vraag op (niet verplicht)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Laat uw e-mailadres achter</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Voer uw e-mailadres in (verplicht)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>E-mailadres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>converter</name>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Kan bestand %1 niet schrijven
Mogelijk hebt u geen toestemming.
Probeer het opnieuw met een andere map.</translation>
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
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Voor de link die u plakt moet u inloggen om te downloaden. (De app ondersteunt dit niet; download een andere app als u deze video wilt downloaden)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can't download playlists. Try another app.</source>
        <translation>De URL die u plakte is een afspeellijst; onze app kan geen afspeellijsten downloaden. Probeer een andere app.</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>App downloaden</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Rekora or try another app to get the entire playlist.</source>
        <translation>Deze video staat in een afspeellijst. Download alleen deze video met Rekora, of probeer een andere app voor de hele afspeellijst.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Alleen deze</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>Voorbereiden</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Opgenomen</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>Waarom is opnemen via URL een stap vooruit?</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>Leg video direct in hoge resolutie vast</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>Voer meerdere opnames tegelijk uit</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>Sneller dan gewone opnamemethoden</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>Hoe neem je streamingvideo's op via URL's?</translation>
    </message>
    <message>
        <source>Access any streaming site and copy
a video link.</source>
        <translation>Open een streamingsite en kopieer
een videolink.</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and
click "REC."</source>
        <translation>Plak de URL in het zoekvak en
klik op "REC".</translation>
    </message>
    <message>
        <source>Recording begins automatically,
no further action required.</source>
        <translation>De opname begint automatisch,
verder hoeft u niets te doen.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Wachten in wachtrij</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Muziek converteren</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video samenvoegen</translation>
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
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Alle taken wissen</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>Streamingvideo's opnemen</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Stap 1: open een streamingsite en kopieer een videolink.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Nu starten</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alles starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alles pauzeren</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Wachten in wachtrij</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Muziek converteren ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video samenvoegen ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Stap 2: plak de URL in het zoekvak en klik op</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>zoeken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Record  streaming videos</source>
        <translation>Streamingvideo's opnemen</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Stap 1: open een streamingsite en kopieer een videolink.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Nu starten</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Stap 2: plak de URL in het zoekvak en klik op</translation>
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
        <translation>wissen</translation>
    </message>
    <message>
        <source>search</source>
        <translation>zoeken</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Het bestand is verwijderd!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Ook het gedownloade bestand verwijderen</translation>
    </message>
    <message>
        <source>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;We couldn't find a match for "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</source>
        <translation>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;Geen resultaat gevonden voor "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Weet u zeker dat u het geselecteerde item wilt verwijderen?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Ook het geconverteerde bestand verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>download_frameClass</name>
    <message>
        <source>guid</source>
        <translation>gids</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>wissen</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>Streamingvideo's opnemen via URL's</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>Plak hier de videolink. (1 URL per regel. Nieuwe regel met Enter.)</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Ongeldige URL, kopieer een URL zoals:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Bestandslocatie</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>Ondersteunde sites</translation>
    </message>
    <message>
        <source>View All &gt;</source>
        <translation>Alles bekijken &gt;</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Weet u zeker dat u de lijst wilt wissen?</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>Door verschillende niet-ondersteunde gevallen in de links is downloaden niet mogelijk.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
