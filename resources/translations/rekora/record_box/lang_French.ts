<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>audio_advanced_options</name>
    <message>
        <source>Without Sound</source>
        <translation>Sans son</translation>
    </message>
</context>
<context>
    <name>audio_advanced_optionsClass</name>
    <message>
        <source>audio_advanced_options</source>
        <translation>Options audio avancées</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d'options</translation>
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
        <source>Sound Quality</source>
        <translation>Qualité du son</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Sound enhancement</source>
        <translation>Amélioration du son</translation>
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
<context>
    <name>record_audio_box</name>
    <message>
        <source>More Options</source>
        <translation>Plus d'options</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sans son</translation>
    </message>
</context>
<context>
    <name>record_desktop_box</name>
    <message>
        <source>Screen Size</source>
        <translation>Taille de l'écran</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Select screen</source>
        <translation>Choisir l'écran</translation>
    </message>
    <message>
        <source>Display frame</source>
        <translation>Afficher le cadre</translation>
    </message>
    <message>
        <source>screen %1</source>
        <translation>Écran %1</translation>
    </message>
</context>
<context>
    <name>record_microphone_box</name>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
</context>
<context>
    <name>record_sound_box</name>
    <message>
        <source>System Sound</source>
        <translation>Son du système</translation>
    </message>
</context>
<context>
    <name>record_webcam_box</name>
    <message>
        <source>Without Webcam</source>
        <translation>Sans webcam</translation>
    </message>
</context>
<context>
    <name>record_webcam_boxClass</name>
    <message>
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
</context>
<context>
    <name>record_window_box</name>
    <message>
        <source>Select Window</source>
        <translation>Choisir une fenêtre</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Choisir une fenêtre</translation>
    </message>
    <message>
        <source>Open the window that requires recording, and click 
on "Select Window" to lock your desired window.</source>
        <translation>Ouvrez la fenêtre à enregistrer, puis cliquez 
sur « Choisir une fenêtre » pour la verrouiller.</translation>
    </message>
</context>
<context>
    <name>record_box_look</name>
    <message>
        <source>Default Device</source>
        <translation>Par défaut</translation>
    </message>
</context>
</TS>
