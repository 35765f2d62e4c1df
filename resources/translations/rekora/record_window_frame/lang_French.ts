<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>record_window_frame</name>
    <message>
        <source>Select window</source>
        <translation>Choisir une fenêtre</translation>
    </message>
    <message>
        <source>With the chosen window closed, whether to keep recording the full screen?</source>
        <translation>La fenêtre choisie est fermée. Voulez-vous continuer à enregistrer tout l'écran ?</translation>
    </message>
    <message>
        <source>The recording window is inactive, please pin it to the top before recording.</source>
        <translation>La fenêtre à enregistrer est inactive. Placez-la au premier plan avant l'enregistrement.</translation>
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
        <source>Not window selected, whether to continue recording the entire screen?</source>
        <translation>Aucune fenêtre sélectionnée. Voulez-vous enregistrer tout l'écran ?</translation>
    </message>
    <message>
        <source>Open the App/Window that needs to be recorded</source>
        <translation>Ouvrez l'application ou la fenêtre à enregistrer</translation>
    </message>
</context>
<context>
    <name>window_select_list</name>
    <message>
        <source>window_select_list</source>
        <translation>Liste des fenêtres</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Choisir une fenêtre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>