<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>数据库表创建成功！
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>数据库表创建失败！
</translation>
    </message>
</context>
</TS>