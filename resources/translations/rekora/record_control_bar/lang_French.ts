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