<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>Tabela bazy danych została utworzona!
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>Nie udało się utworzyć tabeli bazy danych!
</translation>
    </message>
</context>
</TS>