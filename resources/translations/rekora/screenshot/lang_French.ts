<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>capture_screen</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Click, hold and drag to capture a region.</source>
        <translation>Cliquez, maintenez et faites glisser pour capturer une zone.</translation>
    </message>
</context>
<context>
    <name>capturescreen_messageboxClass</name>
    <message>
        <source>capturescreen_messagebox</source>
        <translation>Capture d'écran</translation>
    </message>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Capture d'écran copiée dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Don't show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>pin_canvas</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Au premier plan</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>pin_canvasClass</name>
    <message>
        <source>pin_canvas</source>
        <translation>Capture d'écran épinglée</translation>
    </message>
</context>
<context>
    <name>shape_color_ctrl_pannelClass</name>
    <message>
        <source>shape_color_ctrl_pannel</source>
        <translation>Couleur et épaisseur</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panel</name>
    <message>
        <source>Mouse cursor</source>
        <translation>Curseur de la souris</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaïque</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panelClass</name>
    <message>
        <source>shape_ctrl_panel</source>
        <translation>Outils de dessin</translation>
    </message>
</context>
<context>
    <name>text_color_ctrl_pannelClass</name>
    <message>
        <source>text_color_ctrl_pannel</source>
        <translation>Couleur et taille de police</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>48</source>
        <translation>48</translation>
    </message>
</context>
</TS>
