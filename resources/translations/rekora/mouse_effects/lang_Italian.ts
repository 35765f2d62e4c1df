<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it">
<context>
    <name>spotlight_setttingClass</name>
    <message>
        <location filename="../../../../src/record_control_bar/spotlight_settting.ui" line="39" />
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
</context>
</TS>