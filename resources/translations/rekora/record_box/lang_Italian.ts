<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>audio_advanced_options</name>
    <message>
        <source>Without Sound</source>
        <translation>Senza audio</translation>
    </message>
</context>
<context>
    <name>audio_advanced_optionsClass</name>
    <message>
        <source>audio_advanced_options</source>
        <translation>Opzioni audio avanzate</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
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
        <source>Sound Quality</source>
        <translation>Qualità dell'audio</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>Sound enhancement</source>
        <translation>Miglioramento dell'audio</translation>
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
<context>
    <name>record_audio_box</name>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Senza audio</translation>
    </message>
</context>
<context>
    <name>record_desktop_box</name>
    <message>
        <source>Screen Size</source>
        <translation>Dimensione schermo</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Intero</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Select screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Display frame</source>
        <translation>Mostra cornice</translation>
    </message>
    <message>
        <source>screen %1</source>
        <translation>Schermo %1</translation>
    </message>
</context>
<context>
    <name>record_microphone_box</name>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
</context>
<context>
    <name>record_sound_box</name>
    <message>
        <source>System Sound</source>
        <translation>Audio di sistema</translation>
    </message>
</context>
<context>
    <name>record_webcam_box</name>
    <message>
        <source>Without Webcam</source>
        <translation>Senza webcam</translation>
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
        <translation>Seleziona finestra</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Seleziona finestra</translation>
    </message>
    <message>
        <source>Open the window that requires recording, and click 
on "Select Window" to lock your desired window.</source>
        <translation>Apri la finestra da registrare e fai clic 
su «Seleziona finestra» per bloccarla.</translation>
    </message>
</context>
<context>
    <name>record_box_look</name>
    <message>
        <source>Default Device</source>
        <translation>Predefinito</translation>
    </message>
</context>
</TS>
