<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>capture_screen</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Click, hold and drag to capture a region.</source>
        <translation>Click, hold and drag to capture a region.</translation>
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
        <translation>Screenshot copied to clipboard.</translation>
    </message>
    <message>
        <source>Don't show this again</source>
        <translation>Don't show this again</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>pin_canvas</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>pin_canvasClass</name>
    <message>
        <source>pin_canvas</source>
        <translation>Pinned screenshot</translation>
    </message>
</context>
<context>
    <name>shape_color_ctrl_pannelClass</name>
    <message>
        <source>shape_color_ctrl_pannel</source>
        <translation>Colour and line size</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panel</name>
    <message>
        <source>Mouse cursor</source>
        <translation>Mouse cursor</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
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
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaic</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panelClass</name>
    <message>
        <source>shape_ctrl_panel</source>
        <translation>Drawing tools</translation>
    </message>
</context>
<context>
    <name>text_color_ctrl_pannelClass</name>
    <message>
        <source>text_color_ctrl_pannel</source>
        <translation>Colour and font size</translation>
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
