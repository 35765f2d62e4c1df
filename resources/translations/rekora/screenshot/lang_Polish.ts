<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>capture_screen</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Click, hold and drag to capture a region.</source>
        <translation>Kliknij, przytrzymaj i przeciągnij, aby przechwycić obszar.</translation>
    </message>
</context>
<context>
    <name>capturescreen_messageboxClass</name>
    <message>
        <source>capturescreen_messagebox</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Zrzut ekranu skopiowano do schowka.</translation>
    </message>
    <message>
        <source>Don't show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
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
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Na wierzchu</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>pin_canvasClass</name>
    <message>
        <source>pin_canvas</source>
        <translation>Przypięty zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>shape_color_ctrl_pannelClass</name>
    <message>
        <source>shape_color_ctrl_pannel</source>
        <translation>Kolor i grubość linii</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panel</name>
    <message>
        <source>Mouse cursor</source>
        <translation>Kursor myszy</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeracja</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Przypnij</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mozaika</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panelClass</name>
    <message>
        <source>shape_ctrl_panel</source>
        <translation>Narzędzia rysowania</translation>
    </message>
</context>
<context>
    <name>text_color_ctrl_pannelClass</name>
    <message>
        <source>text_color_ctrl_pannel</source>
        <translation>Kolor i rozmiar czcionki</translation>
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
