#include "record_box_look.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListView>

#include "cwgt_utils.h"

namespace record_box_look {

QString card_style(const QString& border) {
    return QStringLiteral("QWidget#main_wgt{background: #FFFFFF;border: 1px solid %1;border-radius: 8px}")
        .arg(border);
}

void use_plain_popup(QComboBox* combo) {
    combo->setView(new QListView(combo));
    QWidget* popup = combo->view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
}

QString elided_entry(const QComboBox* combo, const QString& text) {
    return cwgt_utils::elided_text(text, combo->font(), combo->width() - 26);
}

QString device_display_name(const QString& engine_name) {
    if (engine_name == QLatin1String("Default Device"))
        return QCoreApplication::translate("record_box_look", "Default Device");
    return engine_name;
}

}  // namespace record_box_look
