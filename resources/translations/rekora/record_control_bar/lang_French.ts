<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>record_control_bar</name>
    <message>
        <source>Pause (%1)</source>
        <translation>Pause (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>Arrêter (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Faire une capture d'écran</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The recording was saved as %1, but it could not be added to the library.</source>
        <translation>L'enregistrement a été sauvegardé sous %1, mais n'a pas pu être ajouté à la bibliothèque.</translation>
    </message>
    <message>
        <source>The recording %1 could not be read back, so it was not added to the library. The file is kept.</source>
        <translation>L'enregistrement %1 n'a pas pu être relu ; il n'a donc pas été ajouté à la bibliothèque. Le fichier est conservé.</translation>
    </message>
    <message>
        <source>The recording did not start: the disk of the folder %1 is full.</source>
        <translation>L'enregistrement n'a pas démarré : le disque du dossier %1 est plein.</translation>
    </message>
    <message>
        <source>The recording did not start: the folder %1 cannot be written to. Choose another record folder in the settings.</source>
        <translation>L'enregistrement n'a pas démarré : impossible d'écrire dans le dossier %1. Choisissez un autre dossier d'enregistrement dans les paramètres.</translation>
    </message>
    <message>
        <source>The recording did not start: its file %1 could not be written.</source>
        <translation>L'enregistrement n'a pas démarré : son fichier %1 n'a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The disk is full, so the recording stopped.</source>
        <translation>Le disque est plein, l'enregistrement s'est donc arrêté.</translation>
    </message>
    <message>
        <source>The folder %1 can no longer be written to, so the recording stopped.</source>
        <translation>Il n'est plus possible d'écrire dans le dossier %1, l'enregistrement s'est donc arrêté.</translation>
    </message>
    <message>
        <source>The recording stopped because its file could not be written.</source>
        <translation>L'enregistrement s'est arrêté car son fichier n'a pas pu être écrit.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1 and added to the library.</source>
        <translation>Ce qui a été enregistré jusque-là est sauvegardé sous %1 et ajouté à la bibliothèque.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1, but it could not be added to the library.</source>
        <translation>Ce qui a été enregistré jusque-là est sauvegardé sous %1, mais n'a pas pu être ajouté à la bibliothèque.</translation>
    </message>
    <message>
        <source>What was recorded until then is kept as %1, but it does not play, so it was not added to the library.</source>
        <translation>Ce qui a été enregistré jusque-là est conservé sous %1, mais ne peut pas être lu ; il n'a donc pas été ajouté à la bibliothèque.</translation>
    </message>
    <message>
        <source>Nothing of it could be kept.</source>
        <translation>Rien n'a pu en être conservé.</translation>
    </message>
</context>
<context>
    <name>record_task_barClass</name>
    <message>
        <source>Auto stop</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message>
        <source>Recording duration</source>
        <translation>Durée d'enregistrement</translation>
    </message>
    <message>
        <source>One time</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>