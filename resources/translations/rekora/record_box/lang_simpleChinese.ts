<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>audio_advanced_options</name>
    <message>
        <source>Without Sound</source>
        <translation>无声音</translation>
    </message>
</context>
<context>
    <name>audio_advanced_optionsClass</name>
    <message>
        <source>audio_advanced_options</source>
        <translation>高级音频选项</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>系统声音</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Sound Quality</source>
        <translation>音质</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Sound enhancement</source>
        <translation>声音增强</translation>
    </message>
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
    <name>record_audio_box</name>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>无声音</translation>
    </message>
</context>
<context>
    <name>record_desktop_box</name>
    <message>
        <source>Screen Size</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Select screen</source>
        <translation>选择屏幕</translation>
    </message>
    <message>
        <source>Display frame</source>
        <translation>显示边框</translation>
    </message>
    <message>
        <source>screen %1</source>
        <translation>屏幕 %1</translation>
    </message>
</context>
<context>
    <name>record_microphone_box</name>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
</context>
<context>
    <name>record_sound_box</name>
    <message>
        <source>System Sound</source>
        <translation>系统声音</translation>
    </message>
</context>
<context>
    <name>record_webcam_box</name>
    <message>
        <source>Without Webcam</source>
        <translation>无摄像头</translation>
    </message>
</context>
<context>
    <name>record_webcam_boxClass</name>
    <message>
        <source>Webcam</source>
        <translation>摄像头</translation>
    </message>
</context>
<context>
    <name>record_window_box</name>
    <message>
        <source>Select Window</source>
        <translation>选择窗口</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>选择窗口</translation>
    </message>
    <message>
        <source>Open the window that requires recording, and click 
on "Select Window" to lock your desired window.</source>
        <translation>打开需要录制的窗口，然后点击
“选择窗口”锁定该窗口。</translation>
    </message>
</context>
<context>
    <name>record_box_look</name>
    <message>
        <source>Default Device</source>
        <translation>默认设备</translation>
    </message>
</context>
</TS>
