<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>Table de base de données créée avec succès !
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>Échec de la création de la table de base de données !
</translation>
    </message>
</context>
</TS>