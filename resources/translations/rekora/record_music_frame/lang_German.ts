<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>music_animation</name>
    <message>
        <source>Audio Display</source>
        <translation>Audio-Anzeige</translation>
    </message>
</context>
</TS>