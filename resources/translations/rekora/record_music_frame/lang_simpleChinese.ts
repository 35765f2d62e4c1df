<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>music_animation</name>
    <message>
        <source>Audio Display</source>
        <translation>音频显示</translation>
    </message>
</context>
</TS>