<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>audio_advanced_options</name>
    <message>
        <source>Without Sound</source>
        <translation>Zonder geluid</translation>
    </message>
</context>
<context>
    <name>audio_advanced_optionsClass</name>
    <message>
        <source>audio_advanced_options</source>
        <translation>Geavanceerde audio-opties</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Systeemgeluid</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Sound Quality</source>
        <translation>Geluidskwaliteit</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Ruisonderdrukking</translation>
    </message>
    <message>
        <source>Sound enhancement</source>
        <translation>Geluidsverbetering</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Zonder geluid</translation>
    </message>
</context>
<context>
    <name>record_desktop_box</name>
    <message>
        <source>Screen Size</source>
        <translation>Schermgrootte</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Volledig</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Select screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Display frame</source>
        <translation>Kader tonen</translation>
    </message>
    <message>
        <source>screen %1</source>
        <translation>Scherm %1</translation>
    </message>
</context>
<context>
    <name>record_microphone_box</name>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
</context>
<context>
    <name>record_sound_box</name>
    <message>
        <source>System Sound</source>
        <translation>Systeemgeluid</translation>
    </message>
</context>
<context>
    <name>record_webcam_box</name>
    <message>
        <source>Without Webcam</source>
        <translation>Zonder webcam</translation>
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
        <translation>Venster selecteren</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Venster selecteren</translation>
    </message>
    <message>
        <source>Open the window that requires recording, and click 
on "Select Window" to lock your desired window.</source>
        <translation>Open het venster dat u wilt opnemen en klik 
op „Venster selecteren” om het vast te zetten.</translation>
    </message>
</context>
<context>
    <name>record_box_look</name>
    <message>
        <source>Default Device</source>
        <translation>Standaard</translation>
    </message>
</context>
</TS>
