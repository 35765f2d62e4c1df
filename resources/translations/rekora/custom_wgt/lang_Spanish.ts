<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MaskWidget</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/mask_wgt.ui" line="+14" />
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>custom_question_dialog</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/custom_question_dialog.ui" line="+125" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+34" />
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>help_us_translateClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/help_us_translate.ui" line="+24" />
        <source>Can you help us translate Rekora?</source>
        <translation>¿Puedes ayudarnos a traducir Rekora?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Thank you for your interest in Rekora. We want the software to be usable by people who do not speak English.</source>
        <translation>Gracias por tu interés en Rekora. Queremos que el programa pueda usarlo gente que no habla inglés.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Having a community of translators who enjoy helping others understand the software is an honour, and we would be glad to see Rekora in your language.</source>
        <translation>Tener una comunidad de traductores a los que les guste ayudar a otros a entender el programa es un honor, y nos encantaría ver Rekora en tu idioma.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>How to join us?</source>
        <translation>¿Cómo unirte?</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+19" />
        <source>1. Send an email to our support team for the Ul copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Envía un correo a nuestro equipo de soporte para recibir los textos de la interfaz.
2. Tradúcelos y envíanoslos de vuelta.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>PushButton</source>
        <translation>Botón</translation>
    </message>
</context>
<context>
    <name>play_list_menuClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/play_list_menu.ui" line="+44" />
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>quit_msgboxClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/quit_msgbox.ui" line="+79" />
        <source>Exit program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Minimize to system tray</source>
        <translation>Minimizar en la bandeja del sistema</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Don't show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <location line="+32" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>record_titlebar</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/record_titlebar.cpp" line="+34" />
        <source>Countdown Timer for Recording Task</source>
        <translation>Cuenta atrás de la tarea de grabación</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Help &amp; Support</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>select_dev_menuClass</name>
    <message>
        <location filename="../../../../src/ui_common_component/custom_wgt/select_dev_menu.ui" line="+48" />
        <source>Select </source>
        <translation>Seleccionar </translation>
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
