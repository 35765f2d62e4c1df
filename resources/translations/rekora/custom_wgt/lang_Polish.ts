<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>MaskWidget</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/mask_wgt.ui" line="+14" />
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
</context>
<context>
    <name>custom_question_dialog</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/custom_question_dialog.ui" line="+125" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+34" />
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>help_us_translateClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/help_us_translate.ui" line="+24" />
        <source>Can you help us translate Rekora?</source>
        <translation>Czy możesz pomóc nam przetłumaczyć Rekora?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Thank you for your interest in Rekora. We want the software to be usable by people who do not speak English.</source>
        <translation>Dziękujemy za zainteresowanie Rekora. Chcemy, aby z programu mogły korzystać osoby, które nie mówią po angielsku.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Having a community of translators who enjoy helping others understand the software is an honour, and we would be glad to see Rekora in your language.</source>
        <translation>Społeczność tłumaczy, którzy chętnie pomagają innym zrozumieć program, to dla nas zaszczyt – z radością zobaczymy Rekora w Twoim języku.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>How to join us?</source>
        <translation>Jak do nas dołączyć?</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+19" />
        <source>1. Send an email to our support team for the Ul copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Wyślij e-mail do naszego zespołu wsparcia, aby otrzymać teksty interfejsu.
2. Przetłumacz je i odeślij do nas.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>PushButton</source>
        <translation>Przycisk</translation>
    </message>
</context>
<context>
    <name>play_list_menuClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/play_list_menu.ui" line="+44" />
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>quit_msgboxClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/quit_msgbox.ui" line="+79" />
        <source>Exit program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Minimize to system tray</source>
        <translation>Minimalizuj do zasobnika systemowego</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Don't show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <location line="+32" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>record_titlebar</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/record_titlebar.cpp" line="+34" />
        <source>Countdown Timer for Recording Task</source>
        <translation>Odliczanie do zadania nagrywania</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Help &amp; Support</source>
        <translation>Pomoc i wsparcie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>select_dev_menuClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/select_dev_menu.ui" line="+48" />
        <source>Select </source>
        <translation>Wybierz </translation>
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
