<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>audio_advanced_options</name>
    <message>
        <source>Without Sound</source>
        <translation>Ohne Ton</translation>
    </message>
</context>
<context>
    <name>audio_advanced_optionsClass</name>
    <message>
        <source>audio_advanced_options</source>
        <translation>Erweiterte Audiooptionen</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mehr Optionen</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Sound Quality</source>
        <translation>Tonqualität</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Sound enhancement</source>
        <translation>Klangverbesserung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Mehr Optionen</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Ohne Ton</translation>
    </message>
</context>
<context>
    <name>record_desktop_box</name>
    <message>
        <source>Screen Size</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Select screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Display frame</source>
        <translation>Rahmen anzeigen</translation>
    </message>
    <message>
        <source>screen %1</source>
        <translation>Monitor %1</translation>
    </message>
</context>
<context>
    <name>record_microphone_box</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
</context>
<context>
    <name>record_sound_box</name>
    <message>
        <source>System Sound</source>
        <translation>Systemton</translation>
    </message>
</context>
<context>
    <name>record_webcam_box</name>
    <message>
        <source>Without Webcam</source>
        <translation>Ohne Webcam</translation>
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
        <translation>Fenster auswählen</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Fenster auswählen</translation>
    </message>
    <message>
        <source>Open the window that requires recording, and click 
on "Select Window" to lock your desired window.</source>
        <translation>Öffnen Sie das Fenster, das aufgenommen werden soll, und klicken Sie 
auf „Fenster auswählen“, um es festzulegen.</translation>
    </message>
</context>
<context>
    <name>record_box_look</name>
    <message>
        <source>Default Device</source>
        <translation>Standardgerät</translation>
    </message>
</context>
</TS>
