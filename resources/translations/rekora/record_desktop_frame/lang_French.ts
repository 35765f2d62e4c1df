<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>capture_range_bar</name>
    <message>
        <source>Select region</source>
        <translation>Sélectionner une zone</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
</context>
<context>
    <name>cutdown_animation</name>
    <message>
        <source>Rekora</source>
        <translation>Rekora</translation>
    </message>
</context>
<context>
    <name>cutdown_tip_widget</name>
    <message>
        <source>Rekora</source>
        <translation>Rekora</translation>
    </message>
</context>
<context>
    <name>cutdown_tip_widgetClass</name>
    <message>
        <source>Start/Stop recording</source>
        <translation>Démarrer/arrêter l'enregistrement</translation>
    </message>
    <message>
        <source>Pause/Resume recording</source>
        <translation>Suspendre/reprendre l'enregistrement</translation>
    </message>
</context>
<context>
    <name>record_desktop_frame</name>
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
</TS>