<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>Téléchargement du fichier terminé.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si le téléchargement échoue, signalez-nous le problème. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Le rapport sera envoyé à l'équipe d'assistance</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Décrivez le problème en détail (1 000 caractères max.)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Écrivez votre question (facultatif)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Veuillez indiquer votre adresse e-mail</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Saisissez votre e-mail (obligatoire)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>L'e-mail ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>converter</name>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Impossible d'écrire le fichier %1
Vous n'avez peut-être pas l'autorisation.
Réessayez avec un autre dossier.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Le lien collé nécessite une connexion pour être téléchargé. (L'application ne le prend pas en charge ; pour télécharger cette vidéo, téléchargez une autre application)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can't download playlists. Try another app.</source>
        <translation>L'URL collée est une playlist ; notre application ne peut pas télécharger de playlists. Essayez une autre application.</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Obtenir l'app</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Rekora or try another app to get the entire playlist.</source>
        <translation>Cette vidéo fait partie d'une playlist. Téléchargez-la seule avec Rekora, ou essayez une autre application pour toute la playlist.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Cette vidéo</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>Préparer</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>Pourquoi l'enregistrement par URL a-t-il une longueur d'avance ?</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>Capturez directement des vidéos haute définition</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>Lancez plusieurs enregistrements en même temps</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>Plus rapide que les méthodes d'enregistrement classiques</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>Comment enregistrer des vidéos en streaming par URL ?</translation>
    </message>
    <message>
        <source>Access any streaming site and copy
a video link.</source>
        <translation>Ouvrez un site de streaming et
copiez le lien d'une vidéo.</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and
click "REC."</source>
        <translation>Collez l'URL dans la zone de recherche
et cliquez sur « REC ».</translation>
    </message>
    <message>
        <source>Recording begins automatically,
no further action required.</source>
        <translation>L'enregistrement démarre tout seul,
sans autre action de votre part.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Terminer le téléchargement</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En file d'attente</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversion de la musique</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Fusion de la vidéo</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Signaler&lt;/u&gt; &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Terminer le téléchargement</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Effacer toutes les tâches</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>Enregistrer des vidéos en streaming</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Étape 1 : ouvrez un site de streaming et copiez le lien d'une vidéo.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Tout démarrer</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout suspendre</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En file d'attente</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversion de la musique ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Fusion de la vidéo ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste ?</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Étape 2 : collez l'URL dans la zone de recherche et cliquez sur</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l'emplacement</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l'emplacement</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>rechercher</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Record  streaming videos</source>
        <translation>Enregistrer des vidéos en streaming</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Étape 1 : ouvrez un site de streaming et copiez le lien d'une vidéo.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Étape 2 : collez l'URL dans la zone de recherche et cliquez sur</translation>
    </message>
    <message>
        <source>Video (%1)</source>
        <translation>Vidéo (%1)</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Audio (%1)</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>search</source>
        <translation>rechercher</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Le fichier a été supprimé !</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Supprimer aussi le fichier téléchargé</translation>
    </message>
    <message>
        <source>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;We couldn't find a match for "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</source>
        <translation>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;Aucun résultat pour "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Voulez-vous vraiment supprimer l'élément sélectionné ?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Supprimer aussi le fichier converti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>download_frameClass</name>
    <message>
        <source>guid</source>
        <translation>guide</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>Enregistrer des vidéos en streaming par URL</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>Collez le lien de la vidéo ici. (1 URL par ligne ; Entrée pour passer à la ligne.)</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL non valide, copiez une URL comme :</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>Sites pris en charge</translation>
    </message>
    <message>
        <source>View All &gt;</source>
        <translation>Tout voir &gt;</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Voulez-vous vraiment vider la liste ?</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>En raison de plusieurs cas non pris en charge dans les liens, le téléchargement est impossible.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
