<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Uppdaterad: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sök efter uppdateringar &gt;</translation>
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
        <translation>Grattis! Filen har exporterats.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Uppdaterad: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sök efter uppdateringar &gt;</translation>
    </message>
</context>
</TS>
