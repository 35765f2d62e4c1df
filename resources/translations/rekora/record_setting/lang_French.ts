<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>mouse_settingClass</name>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="9" />
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="10" />
        <source>Show mouse cursor</source>
        <translation>Afficher le curseur de la souris</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="11" />
        <source>Record mouse area</source>
        <translation>Enregistrer la zone de la souris</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="13" />
        <source>Record mouse clicks</source>
        <translation>Enregistrer les clics de la souris</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="15" />
        <source>Left button:</source>
        <translation>Bouton gauche :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="16" />
        <source>Right button:</source>
        <translation>Bouton droit :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="19" />
        <source>Capture keystrokes</source>
        <translation>Capturer les frappes au clavier</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="25" />
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.cpp" line="129" />
        <source>Choose Color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>record_setting</name>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Hotkeys</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Output format:</source>
        <translation>Format de sortie :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Frame rate:</source>
        <translation>Fréquence d'images :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Bitrate:</source>
        <translation>Débit binaire :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Sample rate:</source>
        <translation>Fréquence d'échantillonnage :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Screenshot</source>
        <translation>Capture d'écran</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Show countdown before recording </source>
        <translation>Afficher un compte à rebours avant l'enregistrement </translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>S</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Beep on start recording</source>
        <translation>Bip au début de l'enregistrement</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Hide desktop icons when recording</source>
        <translation>Masquer les icônes du bureau pendant l'enregistrement</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Auto hide the taskbar when recording</source>
        <translation>Masquer automatiquement la barre des tâches pendant l'enregistrement</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Hide main interface when you take screenshot</source>
        <translation>Masquer l'interface principale lors d'une capture d'écran</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Auto open preview window and library interface when end
recording</source>
        <translation>Ouvrir automatiquement l'aperçu et la bibliothèque
à la fin de l'enregistrement</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Enable hardware acceleration</source>
        <translation>Activer l'accélération matérielle</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Start/Stop recording:</source>
        <translation>Démarrer/arrêter l'enregistrement :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Hotkey is registered</source>
        <translation>Raccourci déjà utilisé</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Pause/Resume recording:</source>
        <translation>Suspendre/reprendre l'enregistrement :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Screen capture:</source>
        <translation>Capture d'écran :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Open/Close webcam:</source>
        <translation>Ouvrir/fermer la webcam :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Enable/Disable drawing:</source>
        <translation>Activer/désactiver le dessin :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Open/Close spotlight:</source>
        <translation>Activer/désactiver le projecteur :</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Auto open the program on computer startup</source>
        <translation>Ouvrir le programme au démarrage de l'ordinateur</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Main panel</source>
        <translation>Panneau principal</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Exit program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="116" />
        <source>Change File Location</source>
        <translation>Modifier l'emplacement des fichiers</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="232" />
        <source>Monitor doesn't meet the chosen resolution. Select a different quality instead.</source>
        <translation>L'écran n'atteint pas la résolution choisie. Choisissez une autre qualité.</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="234" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="380" />
        <source>Tweak your shortcuts via keyboard and they'll be autosaved.</source>
        <translation>Modifiez vos raccourcis au clavier : ils sont enregistrés automatiquement.</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="383" />
        <source>If your device lacks hardware acceleration support,
 this option won't be available.</source>
        <translation>Si votre appareil ne prend pas en charge l'accélération matérielle,
 cette option ne sera pas disponible.</translation>
    </message>
</context>
</TS>