<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>record_window_frame</name>
    <message>
        <source>Select window</source>
        <translation>Fenster auswählen</translation>
    </message>
    <message>
        <source>With the chosen window closed, whether to keep recording the full screen?</source>
        <translation>Das gewählte Fenster ist geschlossen. Möchten Sie stattdessen den ganzen Bildschirm aufnehmen?</translation>
    </message>
    <message>
        <source>The recording window is inactive, please pin it to the top before recording.</source>
        <translation>Das aufzunehmende Fenster ist nicht aktiv. Holen Sie es vor der Aufnahme in den Vordergrund.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Not window selected, whether to continue recording the entire screen?</source>
        <translation>Kein Fenster ausgewählt. Möchten Sie den ganzen Bildschirm aufnehmen?</translation>
    </message>
    <message>
        <source>Open the App/Window that needs to be recorded</source>
        <translation>Öffnen Sie die App oder das Fenster, das aufgenommen werden soll</translation>
    </message>
</context>
<context>
    <name>window_select_list</name>
    <message>
        <source>window_select_list</source>
        <translation>Fensterliste</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Fenster auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>