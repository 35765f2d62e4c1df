<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>desktop_webcam_preview</name>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>您需要将摄像头画面移动到录制区域内。</translation>
    </message>
    <message>
        <source>The webcam offers no resolution to record with.</source>
        <translation>摄像头没有可用于录制的分辨率。</translation>
    </message>
</context>
<context>
    <name>record_webcam_frame</name>
    <message>
        <source>Webcam:</source>
        <translation>摄像头：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>系统声音：</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>麦克风：</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>文件位置：</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>更改文件位置</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>无摄像头</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>无麦克风</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>无扬声器</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>无分辨率</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>无声音</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>choose dir</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>No webcam was found. Connect one and open this page again.</source>
        <translation>未找到摄像头。请连接摄像头后重新打开此页面。</translation>
    </message>
</context>
<context>
    <name>webcam_display</name>
    <message>
        <source>webcam_display</source>
        <translation>摄像头预览</translation>
    </message>
</context>
</TS>