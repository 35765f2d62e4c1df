<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>Tabella del database creata correttamente!
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>Creazione della tabella del database non riuscita!
</translation>
    </message>
</context>
</TS>