<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>capturescreen_messagebox</name>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>截图已复制到剪贴板。</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Don't show this again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>record_gmain</name>
    <message>
        <source>Already recording scheduled. Want to proceed with new recording? If yes, current schedule discarded if overlap with new recording.</source>
        <translation>已有计划录制。要开始新的录制吗？如果是，与新录制时间重叠的当前计划将被取消。</translation>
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
        <source>Show Window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>While recording is ongoing, are you sure to exit the program? Note that recorded files will still be saved even if halted.)</source>
        <translation>正在录制中，确定要退出程序吗？即使中止，已录制的文件仍会保存。</translation>
    </message>
    <message>
        <source>The record folder %1 cannot be written. Until it can, recordings and screenshots are saved in %2; your setting is kept.</source>
        <translation>无法写入录制文件夹 %1。在恢复之前，录制和截图将保存到 %2；您的设置保持不变。</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended has been recovered and added to the library: %1</source>
        <translation>上次退出 Rekora 时未完成的录制已恢复并添加到媒体库：%1</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended could not be recovered; the file is kept: %1</source>
        <translation>上次退出 Rekora 时未完成的录制无法恢复，文件已保留：%1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended have been recovered and added to the library: %1</source>
        <translation>上次退出 Rekora 时未完成的多个录制已恢复并添加到媒体库：%1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended could not be recovered; the files are kept: %1</source>
        <translation>上次退出 Rekora 时未完成的多个录制无法恢复，文件已保留：%1</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings were kept. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>媒体库文件已损坏，Rekora 已新建一个。您的设置已保留。保留的媒体库条目：%1。损坏的文件保存为 %2</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings could not be read and are back to the defaults. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>媒体库文件已损坏，Rekora 已新建一个。无法读取您的设置，已恢复为默认设置。保留的媒体库条目：%1。损坏的文件保存为 %2</translation>
    </message>
    <message>
        <source>Library changes kept from the last run could not be read and were not applied. The file is kept as %1</source>
        <translation>无法读取上次运行保留的媒体库更改，这些更改未被应用。该文件保存为 %1</translation>
    </message>
    <message>
        <source>The scheduled recording settings could not be read and are back to the defaults. The file is kept as %1</source>
        <translation>无法读取定时录制的设置，已恢复为默认设置。该文件保存为 %1</translation>
    </message>
    <message>
        <source>Your settings cannot be read now (the library file is in use by another program). Until they can, Rekora uses the default settings: recordings are saved in %1 as %2.</source>
        <translation>当前无法读取您的设置（媒体库文件正被其他程序使用）。在此之前，Rekora 使用默认设置：录制文件以 %2 格式保存在 %1。</translation>
    </message>
</context>
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>数据库表创建成功！
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>数据库表创建失败！
</translation>
    </message>
</context>
<context>
    <name>disk_write</name>
    <message>
        <source>The screenshot could not be saved: the disk is full. It is still on the clipboard.</source>
        <translation>截图无法保存：磁盘已满。截图仍在剪贴板中。</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: the folder %1 cannot be written to. It is still on the clipboard.</source>
        <translation>截图无法保存：无法写入文件夹 %1。截图仍在剪贴板中。</translation>
    </message>
    <message>
        <source>The screenshot could not be saved in %1. It is still on the clipboard.</source>
        <translation>截图无法保存到 %1。截图仍在剪贴板中。</translation>
    </message>
</context>
</TS>