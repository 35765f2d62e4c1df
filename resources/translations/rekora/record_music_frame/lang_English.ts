<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>music_animation</name>
    <message>
        <source>Audio Display</source>
        <translation>Audio Display</translation>
    </message>
</context>
</TS>