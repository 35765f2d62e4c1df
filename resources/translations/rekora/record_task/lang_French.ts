<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>record_task_logic</name>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>Impossible d'obtenir l'image du bureau. Réduire et continuer l'enregistrement ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>record_task_setting</name>
    <message>
        <source>Note: the recording duration is up to 24 hours.</source>
        <translation>Remarque : l'enregistrement dure au plus 24 heures.</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sans son</translation>
    </message>
    <message>
        <source>Custom (x:%1, y:%2, %3x%4)</source>
        <translation>Personnalisé (x:%1, y:%2, %3x%4)</translation>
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
        <source>The start time must be later than the current time.</source>
        <translation>L'heure de début doit être postérieure à l'heure actuelle.</translation>
    </message>
    <message>
        <source>Please ensure a recording duration of at least 2 seconds.</source>
        <translation>La durée d'enregistrement doit être d'au moins 2 secondes.</translation>
    </message>
    <message>
        <source>Only tasks lasting less than 24 hours can be recorded.</source>
        <translation>Seules les tâches de moins de 24 heures peuvent être enregistrées.</translation>
    </message>
</context>
<context>
    <name>record_task_settingClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Planificateur de tâches</translation>
    </message>
    <message>
        <source>Record Timer</source>
        <translation>Minuterie d'enregistrement</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Réglages de l'heure</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Fin de la tâche</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Heure d'arrêt</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Réglages d'enregistrement</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Zone d'enregistrement</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Son du système</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Après l'enregistrement</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter le programme</translation>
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