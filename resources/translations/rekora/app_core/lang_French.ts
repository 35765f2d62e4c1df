<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>capturescreen_messagebox</name>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Capture d'écran copiée dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don't show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>record_gmain</name>
    <message>
        <source>Already recording scheduled. Want to proceed with new recording? If yes, current schedule discarded if overlap with new recording.</source>
        <translation>Un enregistrement est déjà planifié. Voulez-vous lancer un nouvel enregistrement ? Si oui, la planification actuelle sera annulée si elle chevauche le nouvel enregistrement.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>While recording is ongoing, are you sure to exit the program? Note that recorded files will still be saved even if halted.)</source>
        <translation>Un enregistrement est en cours. Voulez-vous vraiment quitter le programme ? Les fichiers enregistrés seront tout de même conservés.</translation>
    </message>
    <message>
        <source>The record folder %1 cannot be written. Until it can, recordings and screenshots are saved in %2; your setting is kept.</source>
        <translation>Le dossier d'enregistrement %1 n'est pas accessible en écriture. En attendant, les enregistrements et les captures d'écran sont enregistrés dans %2 ; votre réglage est conservé.</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended has been recovered and added to the library: %1</source>
        <translation>Un enregistrement inachevé lors de la dernière fermeture de Rekora a été récupéré et ajouté à la bibliothèque : %1</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended could not be recovered; the file is kept: %1</source>
        <translation>Un enregistrement inachevé lors de la dernière fermeture de Rekora n'a pas pu être récupéré ; le fichier est conservé : %1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended have been recovered and added to the library: %1</source>
        <translation>Des enregistrements inachevés lors de la dernière fermeture de Rekora ont été récupérés et ajoutés à la bibliothèque : %1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended could not be recovered; the files are kept: %1</source>
        <translation>Des enregistrements inachevés lors de la dernière fermeture de Rekora n'ont pas pu être récupérés ; les fichiers sont conservés : %1</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings were kept. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>Le fichier de la bibliothèque était endommagé ; Rekora en a créé un nouveau. Vos paramètres ont été conservés. Entrées de la bibliothèque conservées : %1. Le fichier endommagé est conservé sous %2</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings could not be read and are back to the defaults. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>Le fichier de la bibliothèque était endommagé ; Rekora en a créé un nouveau. Vos paramètres n&apos;ont pas pu être lus et ont repris leurs valeurs par défaut. Entrées de la bibliothèque conservées : %1. Le fichier endommagé est conservé sous %2</translation>
    </message>
    <message>
        <source>Library changes kept from the last run could not be read and were not applied. The file is kept as %1</source>
        <translation>Les modifications de la bibliothèque conservées lors de la dernière session n&apos;ont pas pu être lues et n&apos;ont pas été appliquées. Le fichier est conservé sous %1</translation>
    </message>
    <message>
        <source>The scheduled recording settings could not be read and are back to the defaults. The file is kept as %1</source>
        <translation>Les paramètres de l&apos;enregistrement planifié n&apos;ont pas pu être lus et ont repris leurs valeurs par défaut. Le fichier est conservé sous %1</translation>
    </message>
    <message>
        <source>Your settings cannot be read now (the library file is in use by another program). Until they can, Rekora uses the default settings: recordings are saved in %1 as %2.</source>
        <translation>Vos paramètres ne peuvent pas être lus pour le moment (le fichier de la bibliothèque est utilisé par un autre programme). En attendant, Rekora utilise les paramètres par défaut : les enregistrements sont placés dans %1 au format %2.</translation>
    </message>
</context>
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>Table de base de données créée avec succès !
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>Échec de la création de la table de base de données !
</translation>
    </message>
</context>
<context>
    <name>disk_write</name>
    <message>
        <source>The screenshot could not be saved: the disk is full. It is still on the clipboard.</source>
        <translation>La capture d'écran n'a pas pu être enregistrée : le disque est plein. Elle se trouve toujours dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: the folder %1 cannot be written to. It is still on the clipboard.</source>
        <translation>La capture d'écran n'a pas pu être enregistrée : impossible d'écrire dans le dossier %1. Elle se trouve toujours dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved in %1. It is still on the clipboard.</source>
        <translation>La capture d'écran n'a pas pu être enregistrée dans %1. Elle se trouve toujours dans le presse-papiers.</translation>
    </message>
</context>
</TS>