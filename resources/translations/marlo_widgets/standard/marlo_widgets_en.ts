<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Updated: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Check for Updates &gt;</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Congratulations! The file has been successfully exported.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StdAboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Updated: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Check for Updates &gt;</translation>
    </message>
</context>
</TS>
