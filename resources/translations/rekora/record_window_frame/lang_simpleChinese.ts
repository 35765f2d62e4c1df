<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>record_window_frame</name>
    <message>
        <source>Select window</source>
        <translation>选择窗口</translation>
    </message>
    <message>
        <source>With the chosen window closed, whether to keep recording the full screen?</source>
        <translation>所选窗口已关闭，是否继续录制全屏？</translation>
    </message>
    <message>
        <source>The recording window is inactive, please pin it to the top before recording.</source>
        <translation>录制窗口处于非活动状态，请在录制前将其置顶。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Not window selected, whether to continue recording the entire screen?</source>
        <translation>未选择窗口，是否继续录制整个屏幕？</translation>
    </message>
    <message>
        <source>Open the App/Window that needs to be recorded</source>
        <translation>请打开需要录制的应用或窗口</translation>
    </message>
</context>
<context>
    <name>window_select_list</name>
    <message>
        <source>window_select_list</source>
        <translation>窗口列表</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>选择窗口</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>