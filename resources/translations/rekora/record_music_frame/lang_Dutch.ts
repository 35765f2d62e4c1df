<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl">
<context>
    <name>music_animation</name>
    <message>
        <source>Audio Display</source>
        <translation>Geluidsweergave</translation>
    </message>
</context>
</TS>