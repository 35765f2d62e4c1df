<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>MaskWidget</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/mask_wgt.ui" line="14" />
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
</context>
<context>
    <name>play_list_menuClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/play_list_menu.ui" line="44" />
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/play_list_menu.ui" line="64" />
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/play_list_menu.ui" line="84" />
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/play_list_menu.ui" line="104" />
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/play_list_menu.ui" line="124" />
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>select_dev_menuClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/select_dev_menu.ui" line="48" />
        <source>Select </source>
        <translation>Selecteren </translation>
    </message>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/select_dev_menu.ui" line="69" />
        <source>1280 × 720</source>
        <translation>1280 × 720</translation>
    </message>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/select_dev_menu.ui" line="90" />
        <source>854 × 480</source>
        <translation>854 × 480</translation>
    </message>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/select_dev_menu.ui" line="111" />
        <source>640 × 480</source>
        <translation>640 × 480</translation>
    </message>
</context>
<context>
    <name>select_size_menuClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/select_size_menu.ui" line="44" />
        <source>1280 × 720</source>
        <translation>1280 × 720</translation>
    </message>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/select_size_menu.ui" line="65" />
        <source>854 × 480</source>
        <translation>854 × 480</translation>
    </message>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/select_size_menu.ui" line="86" />
        <source>640×480</source>
        <translation>640×480</translation>
    </message>
</context>
</TS>
