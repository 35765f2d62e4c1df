<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it">
<context>
    <name>record_task_logic</name>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>Impossibile ottenere l'immagine del desktop. Ridurre a icona e continuare la registrazione?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>record_task_setting</name>
    <message>
        <source>Note: the recording duration is up to 24 hours.</source>
        <translation>Nota: la registrazione dura al massimo 24 ore.</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Senza audio</translation>
    </message>
    <message>
        <source>Custom (x:%1, y:%2, %3x%4)</source>
        <translation>Personalizzata (x:%1, y:%2, %3x%4)</translation>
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
        <source>The start time must be later than the current time.</source>
        <translation>L'ora di inizio deve essere successiva all'ora attuale.</translation>
    </message>
    <message>
        <source>Please ensure a recording duration of at least 2 seconds.</source>
        <translation>La durata della registrazione deve essere di almeno 2 secondi.</translation>
    </message>
    <message>
        <source>Only tasks lasting less than 24 hours can be recorded.</source>
        <translation>Si possono registrare solo attività che durano meno di 24 ore.</translation>
    </message>
</context>
<context>
    <name>record_task_settingClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Pianificazione attività</translation>
    </message>
    <message>
        <source>Record Timer</source>
        <translation>Timer di registrazione</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Impostazioni orario</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Fine attività</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Impostazioni di registrazione</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Area di registrazione</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Intero</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Audio di sistema</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>A fine registrazione</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Non fare nulla</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>