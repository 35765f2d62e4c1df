<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MaskWidget</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/mask_wgt.ui" line="+14" />
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>custom_question_dialog</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/custom_question_dialog.ui" line="+125" />
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+34" />
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>help_us_translateClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/help_us_translate.ui" line="+24" />
        <source>Can you help us translate Rekora?</source>
        <translation>您能帮我们翻译 Rekora 吗？</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Thank you for your interest in Rekora. We want the software to be usable by people who do not speak English.</source>
        <translation>感谢您对 Rekora 的关注。我们希望不懂英语的人也能使用这款软件。</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Having a community of translators who enjoy helping others understand the software is an honour, and we would be glad to see Rekora in your language.</source>
        <translation>能拥有一个乐于帮助他人理解这款软件的译者社区是我们的荣幸，我们很高兴看到 Rekora 有您的语言版本。</translation>
    </message>
    <message>
        <location line="+5" />
        <source>How to join us?</source>
        <translation>如何加入我们？</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+19" />
        <source>1. Send an email to our support team for the Ul copywriting.
2. Translate and send it back to us.</source>
        <translation>1. 发送电子邮件给我们的支持团队，索取界面文案。
2. 翻译后发回给我们。</translation>
    </message>
    <message>
        <location line="+11" />
        <source>PushButton</source>
        <translation>按钮</translation>
    </message>
</context>
<context>
    <name>play_list_menuClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/play_list_menu.ui" line="+44" />
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>quit_msgboxClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/quit_msgbox.ui" line="+79" />
        <source>Exit program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Minimize to system tray</source>
        <translation>最小化到系统托盘</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Don't show this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <location line="+32" />
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>record_titlebar</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/record_titlebar.cpp" line="+34" />
        <source>Countdown Timer for Recording Task</source>
        <translation>录制任务倒计时</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Help &amp; Support</source>
        <translation>帮助与支持</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>select_dev_menuClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/select_dev_menu.ui" line="+48" />
        <source>Select </source>
        <translation>选择 </translation>
    </message>
    <message>
        <location line="+21" />
        <source>1280 × 720</source>
        <translation>1280 × 720</translation>
    </message>
    <message>
        <location line="+21" />
        <source>854 × 480</source>
        <translation>854 × 480</translation>
    </message>
    <message>
        <location line="+21" />
        <source>640 × 480</source>
        <translation>640 × 480</translation>
    </message>
</context>
<context>
    <name>select_size_menuClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/select_size_menu.ui" line="+44" />
        <source>1280 × 720</source>
        <translation>1280 × 720</translation>
    </message>
    <message>
        <location line="+21" />
        <source>854 × 480</source>
        <translation>854 × 480</translation>
    </message>
    <message>
        <location line="+21" />
        <source>640×480</source>
        <translation>640×480</translation>
    </message>
</context>
<context>
    <name>titlebar</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/record_titlebar.ui" line="+42" />
        <source>Rekora</source>
        <translation>Rekora</translation>
    </message>
</context>
</TS>
