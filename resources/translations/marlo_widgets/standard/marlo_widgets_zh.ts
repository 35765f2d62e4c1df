<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>版本号:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新时间: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>检查更新 &gt;</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>恭喜！文件已成功导出。</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>StdAboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>版本号:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新时间: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>检查更新 &gt;</translation>
    </message>
</context>
</TS>
