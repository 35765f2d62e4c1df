<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>Database table created successfully!
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>Failed to create the database table!
</translation>
    </message>
</context>
</TS>