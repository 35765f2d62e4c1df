<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>capture_screen</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Click, hold and drag to capture a region.</source>
        <translation>Klik, houd vast en sleep om een gebied vast te leggen.</translation>
    </message>
</context>
<context>
    <name>capturescreen_messageboxClass</name>
    <message>
        <source>capturescreen_messagebox</source>
        <translation>Schermafbeelding</translation>
    </message>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Schermafbeelding naar het klembord gekopieerd.</translation>
    </message>
    <message>
        <source>Don't show this again</source>
        <translation>Niet meer tonen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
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
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Bovenop</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>pin_canvasClass</name>
    <message>
        <source>pin_canvas</source>
        <translation>Vastgezette schermafbeelding</translation>
    </message>
</context>
<context>
    <name>shape_color_ctrl_pannelClass</name>
    <message>
        <source>shape_color_ctrl_pannel</source>
        <translation>Kleur en lijndikte</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panel</name>
    <message>
        <source>Mouse cursor</source>
        <translation>Muisaanwijzer</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Markeerstift</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummering</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Vastzetten</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mozaïek</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panelClass</name>
    <message>
        <source>shape_ctrl_panel</source>
        <translation>Tekengereedschap</translation>
    </message>
</context>
<context>
    <name>text_color_ctrl_pannelClass</name>
    <message>
        <source>text_color_ctrl_pannel</source>
        <translation>Kleur en tekengrootte</translation>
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
