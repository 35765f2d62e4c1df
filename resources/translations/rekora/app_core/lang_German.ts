<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>Datenbanktabelle erfolgreich erstellt!
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>Erstellen der Datenbanktabelle fehlgeschlagen!
</translation>
    </message>
</context>
</TS>