<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>Databasetabel succesvol aangemaakt!
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>Aanmaken van de databasetabel is mislukt!
</translation>
    </message>
</context>
</TS>