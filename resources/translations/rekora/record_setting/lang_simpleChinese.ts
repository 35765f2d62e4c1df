<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>mouse_settingClass</name>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="9" />
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="10" />
        <source>Show mouse cursor</source>
        <translation>显示鼠标指针</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="11" />
        <source>Record mouse area</source>
        <translation>录制鼠标区域</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="12" />
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="13" />
        <source>Record mouse clicks</source>
        <translation>录制鼠标点击</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="15" />
        <source>Left button:</source>
        <translation>左键：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="16" />
        <source>Right button:</source>
        <translation>右键：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="19" />
        <source>Capture keystrokes</source>
        <translation>捕获按键</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.ui" line="25" />
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/mouse_setting.cpp" line="129" />
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>record_setting</name>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Hotkeys</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Output format:</source>
        <translation>输出格式：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Quality:</source>
        <translation>质量：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Frame rate:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Bitrate:</source>
        <translation>比特率：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Sample rate:</source>
        <translation>采样率：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Show countdown before recording </source>
        <translation>录制前显示倒计时 </translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>S</source>
        <translation>秒</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Beep on start recording</source>
        <translation>开始录制时发出提示音</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Hide desktop icons when recording</source>
        <translation>录制时隐藏桌面图标</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Auto hide the taskbar when recording</source>
        <translation>录制时自动隐藏任务栏</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Hide main interface when you take screenshot</source>
        <translation>截图时隐藏主界面</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="7" />
        <source>Auto open preview window and library interface when end
recording</source>
        <translation>录制结束时自动打开预览窗口
和媒体库界面</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Enable hardware acceleration</source>
        <translation>启用硬件加速</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Start/Stop recording:</source>
        <translation>开始/停止录制：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Hotkey is registered</source>
        <translation>快捷键已被占用</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Pause/Resume recording:</source>
        <translation>暂停/继续录制：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Screen capture:</source>
        <translation>截屏：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Open/Close webcam:</source>
        <translation>打开/关闭摄像头：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Enable/Disable drawing:</source>
        <translation>启用/禁用画笔：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Open/Close spotlight:</source>
        <translation>打开/关闭聚光灯：</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Auto open the program on computer startup</source>
        <translation>开机时自动启动程序</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Main panel</source>
        <translation>主面板</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Exit program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.ui" line="8" />
        <source>Minimize to system tray</source>
        <translation>最小化到系统托盘</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="116" />
        <source>Change File Location</source>
        <translation>更改文件位置</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="232" />
        <source>Monitor doesn't meet the chosen resolution. Select a different quality instead.</source>
        <translation>显示器不支持所选分辨率，请选择其他质量。</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="234" />
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="380" />
        <source>Tweak your shortcuts via keyboard and they'll be autosaved.</source>
        <translation>用键盘调整快捷键，更改会自动保存。</translation>
    </message>
    <message>
        <location filename="../../../../src/record_setting/record_setting.cpp" line="383" />
        <source>If your device lacks hardware acceleration support,
 this option won't be available.</source>
        <translation>如果您的设备不支持硬件加速，
此选项将不可用。</translation>
    </message>
</context>
</TS>