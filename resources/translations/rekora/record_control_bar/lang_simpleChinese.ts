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
    <message>
        <source>The recording did not start: the disk of the folder %1 is full.</source>
        <translation>录制未开始：文件夹 %1 所在的磁盘已满。</translation>
    </message>
    <message>
        <source>The recording did not start: the folder %1 cannot be written to. Choose another record folder in the settings.</source>
        <translation>录制未开始：无法写入文件夹 %1。请在设置中选择其他录制文件夹。</translation>
    </message>
    <message>
        <source>The recording did not start: its file %1 could not be written.</source>
        <translation>录制未开始：无法写入其文件 %1。</translation>
    </message>
    <message>
        <source>The disk is full, so the recording stopped.</source>
        <translation>磁盘已满，录制已停止。</translation>
    </message>
    <message>
        <source>The folder %1 can no longer be written to, so the recording stopped.</source>
        <translation>无法再写入文件夹 %1，录制已停止。</translation>
    </message>
    <message>
        <source>The recording stopped because its file could not be written.</source>
        <translation>由于无法写入录制文件，录制已停止。</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1 and added to the library.</source>
        <translation>此前录制的内容已保存为 %1，并已添加到媒体库。</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1, but it could not be added to the library.</source>
        <translation>此前录制的内容已保存为 %1，但无法添加到媒体库。</translation>
    </message>
    <message>
        <source>What was recorded until then is kept as %1, but it does not play, so it was not added to the library.</source>
        <translation>此前录制的内容已保留为 %1，但无法播放，因此未添加到媒体库。</translation>
    </message>
    <message>
        <source>Nothing of it could be kept.</source>
        <translation>没有任何内容得以保留。</translation>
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