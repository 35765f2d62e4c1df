<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>music_animation</name>
    <message>
        <source>Audio Display</source>
        <translation>Affichage audio</translation>
    </message>
</context>
</TS>