<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>record_control_bar</name>
    <message>
        <source>Pause (%1)</source>
        <translation>暂停 (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>停止 (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>自动停止</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>The recording was saved as %1, but it could not be added to the library.</source>
        <translation>录制已保存为 %1，但无法添加到媒体库。</translation>
    </message>
    <message>
        <source>The recording %1 could not be read back, so it was not added to the library. The file is kept.</source>
        <translation>无法读取录制文件 %1，因此未添加到媒体库。文件已保留。</translation>
    </message>
</context>
<context>
    <name>record_task_barClass</name>
    <message>
        <source>Auto stop</source>
        <translation>自动停止</translation>
    </message>
    <message>
        <source>Recording duration</source>
        <translation>录制时长</translation>
    </message>
    <message>
        <source>One time</source>
        <translation>仅一次</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>始终</translation>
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
</TS>