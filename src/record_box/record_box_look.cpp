/*
 * Styles the source cards and fills their combo boxes so that entries can be rebuilt in another
 * language. An entry added through the two add functions keeps the text it was made from under
 * private item roles, and retranslate_entries() reads those roles back. Entries with neither role
 * keep their text.
 */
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
    // The view goes in first: the window asked for below is the popup that holds it.
    combo->setView(new QListView(combo));
    QWidget* popup = combo->view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
}

QString elided_entry(const QComboBox* combo, const QString& text) {
    // Uses the combo's width at this moment: 112 wide leaves 86 for the text. A later resize does
    // not elide again.
    return cwgt_utils::elided_text(text, combo->font(), combo->width() - 26);
}

namespace {
constexpr int own_context_role = Qt::UserRole + 200;
constexpr int own_source_role = Qt::UserRole + 201;
constexpr int engine_name_role = Qt::UserRole + 202;
}  // namespace

void add_own_entry(QComboBox* combo, const char* context, const char* source, const QVariant& data) {
    combo->addItem(QCoreApplication::translate(context, source), data);
    const int row = combo->count() - 1;
    // QByteArray copies the characters, so the caller's strings need not outlive the call.
    combo->setItemData(row, QByteArray(context), own_context_role);
    combo->setItemData(row, QByteArray(source), own_source_role);
}

void add_device_entry(QComboBox* combo, const QString& engine_name, const QVariant& data) {
    combo->addItem(elided_entry(combo, device_display_name(engine_name)), data);
    // The full name is kept because the visible text may be shortened or translated and could not
    // be turned back.
    combo->setItemData(combo->count() - 1, engine_name, engine_name_role);
}

void retranslate_entries(QComboBox* combo) {
    for (int i = 0; i < combo->count(); ++i) {
        const QByteArray source = combo->itemData(i, own_source_role).toByteArray();
        if (!source.isEmpty()) {
            const QByteArray context = combo->itemData(i, own_context_role).toByteArray();
            combo->setItemText(i, QCoreApplication::translate(context.constData(), source.constData()));
            continue;
        }
        const QVariant engine_name = combo->itemData(i, engine_name_role);
        if (engine_name.isValid())
            combo->setItemText(i, elided_entry(combo, device_display_name(engine_name.toString())));
    }
}

QString device_display_name(const QString& engine_name) {
    if (engine_name == QLatin1String("Default Device"))
        return QCoreApplication::translate("record_box_look", "Default Device");
    return engine_name;
}

}  // namespace record_box_look
