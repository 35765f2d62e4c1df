<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl">
<context>
    <name>music_animation</name>
    <message>
        <source>Audio Display</source>
        <translation>Podgląd dźwięku</translation>
    </message>
</context>
</TS>