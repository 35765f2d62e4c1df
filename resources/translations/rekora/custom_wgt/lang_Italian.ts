<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>MaskWidget</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/mask_wgt.ui" line="+14" />
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>custom_question_dialog</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/custom_question_dialog.ui" line="+125" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+34" />
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>help_us_translateClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/help_us_translate.ui" line="+24" />
        <source>Can you help us translate Rekora?</source>
        <translation>Puoi aiutarci a tradurre Rekora?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Thank you for your interest in Rekora. We want the software to be usable by people who do not speak English.</source>
        <translation>Grazie per l'interesse verso Rekora. Vogliamo che il software sia utilizzabile anche da chi non parla inglese.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Having a community of translators who enjoy helping others understand the software is an honour, and we would be glad to see Rekora in your language.</source>
        <translation>Avere una comunità di traduttori che amano aiutare gli altri a capire il software è un onore, e saremmo felici di vedere Rekora nella tua lingua.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>How to join us?</source>
        <translation>Come unirti a noi?</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+19" />
        <source>1. Send an email to our support team for the Ul copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Invia un'e-mail al nostro team di supporto per ricevere i testi dell'interfaccia.
2. Traducili e rimandaceli.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>PushButton</source>
        <translation>Pulsante</translation>
    </message>
</context>
<context>
    <name>play_list_menuClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/play_list_menu.ui" line="+44" />
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>quit_msgboxClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/quit_msgbox.ui" line="+79" />
        <source>Exit program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Minimize to system tray</source>
        <translation>Riduci a icona nell'area di notifica</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Don't show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <location line="+32" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>record_titlebar</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/record_titlebar.cpp" line="+34" />
        <source>Countdown Timer for Recording Task</source>
        <translation>Conto alla rovescia dell'attività di registrazione</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Help &amp; Support</source>
        <translation>Guida e supporto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>select_dev_menuClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/select_dev_menu.ui" line="+48" />
        <source>Select </source>
        <translation>Seleziona </translation>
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
