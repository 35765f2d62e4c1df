<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Zaktualizowano: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sprawdź aktualizacje &gt;</translation>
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
        <translation>Gratulacje! Plik został pomyślnie wyeksportowany.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Zaktualizowano: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sprawdź aktualizacje &gt;</translation>
    </message>
</context>
</TS>
