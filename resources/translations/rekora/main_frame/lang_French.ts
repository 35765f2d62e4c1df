<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>record_main_frame</name>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="324" />
        <source>More Tools</source>
        <translation>Plus d'outils</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="697" />
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="710" />
        <source>Auto Stop</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="744" />
        <source>Recording duration</source>
        <translation>Durée d'enregistrement</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="775" />
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="826" />
        <source>One time</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="855" />
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="960" />
        <source>Task Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.ui" line="1025" />
        <source>File Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="77" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="414" />
        <source>Change File Location</source>
        <translation>Changer l'emplacement</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="91" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="185" />
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="114" />
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="184" />
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="186" />
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="187" />
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="188" />
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="189" />
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="190" />
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="191" />
        <source>Screenshot</source>
        <translation>Capture d'écran</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="192" />
        <source>Background Remover</source>
        <translation>Suppression d'arrière-plan</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="193" />
        <source>Watermark Remover</source>
        <translation>Suppression de filigrane</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame.cpp" line="194" />
        <source>Video Converter</source>
        <translation>Convertisseur vidéo</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="58" />
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="78" />
        <source>Help Center</source>
        <translation>Centre d'aide</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="80" />
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="82" />
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_menu.cpp" line="85" />
        <source>About Us</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="71" />
        <source>Hotkey is registered by other applications:</source>
        <translation>Raccourci déjà utilisé par d'autres applications :</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="72" />
        <source>Do you want to change the hotkey now?</source>
        <translation>Voulez-vous changer le raccourci maintenant ?</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="73" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../../src/main_frame/record_main_frame_hotkeys.cpp" line="74" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>