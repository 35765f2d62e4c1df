<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>capture_range_bar</name>
    <message>
        <source>Select region</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
</context>
<context>
    <name>cutdown_animation</name>
    <message>
        <source>Rekora</source>
        <translation>Rekora</translation>
    </message>
</context>
<context>
    <name>cutdown_tip_widget</name>
    <message>
        <source>Rekora</source>
        <translation>Rekora</translation>
    </message>
</context>
<context>
    <name>cutdown_tip_widgetClass</name>
    <message>
        <source>Start/Stop recording</source>
        <translation>开始/停止录制</translation>
    </message>
    <message>
        <source>Pause/Resume recording</source>
        <translation>暂停/继续录制</translation>
    </message>
</context>
<context>
    <name>record_desktop_frame</name>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>无法获取桌面画面，是否最小化后继续录制？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>