<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>¡Tabla de la base de datos creada correctamente!
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>¡No se pudo crear la tabla de la base de datos!
</translation>
    </message>
</context>
</TS>