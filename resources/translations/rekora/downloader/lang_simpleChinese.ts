<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>文件下载完成。</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>如果下载失败，请向我们报告问题。</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>报告将发送给支持团队</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>详细描述问题（最多 1,000 个字符）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>写下您的问题（选填）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>请留下您的联系邮箱</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>输入您的邮箱（必填）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>邮箱不能为空。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>网络错误，请重试。</translation>
    </message>
</context>
<context>
    <name>converter</name>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>无法写入文件 %1
可能您没有权限。
请换一个文件夹再试。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>您粘贴的链接需要登录才能下载。（本应用不支持下载，如需下载此视频，请下载其他应用）</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can't download playlists. Try another app.</source>
        <translation>您粘贴的网址是播放列表，本应用无法下载播放列表。请尝试其他应用。</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>下载应用</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Rekora or try another app to get the entire playlist.</source>
        <translation>此视频属于播放列表。可仅用 Rekora 下载此视频，或尝试其他应用获取整个播放列表。</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>仅此视频</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>预录制</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制中</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>已录制</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>为什么 URL 录制更胜一筹？</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>直接捕获高清视频</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>同时执行批量录制任务</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>比常规录制方式更快</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>如何通过 URL 录制流媒体视频？</translation>
    </message>
    <message>
        <source>Access any streaming site and copy
a video link.</source>
        <translation>打开任意流媒体网站，
复制视频链接。</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and
click "REC."</source>
        <translation>将 URL 粘贴到搜索框，
然后点击“REC”。</translation>
    </message>
    <message>
        <source>Recording begins automatically,
no further action required.</source>
        <translation>录制自动开始，
无需其他操作。</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排队等待中</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>正在转换音乐</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>正在合并视频</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;报告&lt;/u&gt; &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>清除所有任务</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>录制流媒体视频</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>第 1 步：打开任意流媒体网站并复制视频链接。</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>立即前往</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>文件位置：</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部开始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暂停</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排队等待中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在转换音乐…</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合并视频…</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>确定要删除列表吗？</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>第 2 步：将 URL 粘贴到搜索框并点击</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Record  streaming videos</source>
        <translation>录制流媒体视频</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>第 1 步：打开任意流媒体网站并复制视频链接。</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>立即前往</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>第 2 步：将 URL 粘贴到搜索框并点击</translation>
    </message>
    <message>
        <source>Video (%1)</source>
        <translation>视频 (%1)</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>音频 (%1)</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>文件已被删除！</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>同时删除已下载的文件</translation>
    </message>
    <message>
        <source>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;We couldn't find a match for "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</source>
        <translation>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;未找到与以下内容匹配的结果： "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>确定要删除所选项目吗？</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>同时删除转换后的文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>download_frameClass</name>
    <message>
        <source>guid</source>
        <translation>指南</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>通过 URL 录制流媒体视频</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>在此粘贴视频链接。（每行 1 个 URL，按 Enter 换行。）</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL 无效，请复制如下形式的 URL：</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>文件位置</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>支持的网站</translation>
    </message>
    <message>
        <source>View All &gt;</source>
        <translation>查看全部 &gt;</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>确定要清空列表吗？</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>由于链接中存在多种不支持的情况，无法下载。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
