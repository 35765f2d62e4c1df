<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aktualisiert: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Nach Updates suchen &gt;</translation>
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
        <translation>Glückwunsch! Die Datei wurde erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Aktualisiert: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Nach Updates suchen &gt;</translation>
    </message>
</context>
</TS>
