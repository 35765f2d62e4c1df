<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>File download completed.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Report an issue</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>If the download fails, please report the issue to us. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>The report will be sent to the support team</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Describe the issue in detail (max. 1,000 characters)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Write down your question (Not required)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Please leave your contact email address</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Enter your Email (Required)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>Email can't be empty.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Network error. Please try again.</translation>
    </message>
</context>
<context>
    <name>converter</name>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can't download playlists. Try another app.</source>
        <translation>The URL you pasted is for a playlist, our app can't download playlists. Try another app.</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Download App</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Rekora or try another app to get the entire playlist.</source>
        <translation>This video is in a playlist. Only download it by Rekora or try another app to get the entire playlist.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>Pre-Record</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Recorded</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>Why is URL recording a step ahead?</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>Capture high-definition video directly</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>Perform concurrent batch recording tasks</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>Faster than standard recording methods</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>How to record streaming videos via URLs?</translation>
    </message>
    <message>
        <source>Access any streaming site and copy
a video link.</source>
        <translation>Access any streaming site and copy
a video link.</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and
click "REC."</source>
        <translation>Paste the URL in the search box and
click "REC."</translation>
    </message>
    <message>
        <source>Recording begins automatically,
no further action required.</source>
        <translation>Recording begins automatically,
no further action required.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>End Download</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Waiting in queue</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Converting music</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Mergeing video</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Report&lt;/u&gt; &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>End Download</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Open Link in Browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Clear All Tasks</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>Record  streaming videos</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Step 1: Access any streaming site and copy a video link.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Go Now</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>File location:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Start All</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pause All</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Waiting in queue</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Converting music ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Merging video ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Do you really want to delete the list?</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Step 2: Paste the URL in the search box and click</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>File Size</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Open File Location</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Open Link in Browse</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Open File Location</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>search</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Record  streaming videos</source>
        <translation>Record  streaming videos</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Step 1: Access any streaming site and copy a video link.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Go Now</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Step 2: Paste the URL in the search box and click</translation>
    </message>
    <message>
        <source>Video (%1)</source>
        <translation>Video (%1)</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Audio (%1)</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>search</source>
        <translation>search</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>The file has been deleted!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Also delete the downloaded file</translation>
    </message>
    <message>
        <source>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;We couldn't find a match for "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</source>
        <translation>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;We couldn't find a match for "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Are you sure to delete the selected item?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Also delete the converted file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>download_frameClass</name>
    <message>
        <source>guid</source>
        <translation>guid</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>Record streaming videos via URLs</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Invalid URL, you need to copy URL like:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>File location</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>Supported Sites</translation>
    </message>
    <message>
        <source>View All &gt;</source>
        <translation>View All &gt;</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Are you sure you want to clear the list?</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>Due to various unsupported scenarios in the links, downloading is not feasible.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
