<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it">
<context>
    <name>music_animation</name>
    <message>
        <source>Audio Display</source>
        <translation>Visualizzazione audio</translation>
    </message>
</context>
</TS>