<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>capture_screen</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Click, hold and drag to capture a region.</source>
        <translation>Fai clic, tieni premuto e trascina per catturare un'area.</translation>
    </message>
</context>
<context>
    <name>capturescreen_messageboxClass</name>
    <message>
        <source>capturescreen_messagebox</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Screenshot copiato negli appunti.</translation>
    </message>
    <message>
        <source>Don't show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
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
        <translation>Copia</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>pin_canvasClass</name>
    <message>
        <source>pin_canvas</source>
        <translation>Screenshot fissato</translation>
    </message>
</context>
<context>
    <name>shape_color_ctrl_pannelClass</name>
    <message>
        <source>shape_color_ctrl_pannel</source>
        <translation>Colore e spessore</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panel</name>
    <message>
        <source>Mouse cursor</source>
        <translation>Puntatore del mouse</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Evidenziatore</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numerazione</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panelClass</name>
    <message>
        <source>shape_ctrl_panel</source>
        <translation>Strumenti di disegno</translation>
    </message>
</context>
<context>
    <name>text_color_ctrl_pannelClass</name>
    <message>
        <source>text_color_ctrl_pannel</source>
        <translation>Colore e dimensione del carattere</translation>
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
