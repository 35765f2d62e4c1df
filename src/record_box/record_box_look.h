#pragma once
// Look shared by the source cards: the card border that shows selection and
// hover, and the plain popup list of their combo boxes.

#include <QString>
#include <QVariant>

class QComboBox;

namespace record_box_look {

inline const char* const selected_border = "#FF7D38";
inline const char* const hover_border = "#FFBE9C";
inline const char* const plain_border = "white";

// Style sheet of a card's "main_wgt" with the given border colour.
QString card_style(const QString& border);

// A plain list view as the combo's popup, in a frameless window without shadow.
void use_plain_popup(QComboBox* combo);

// text elided on the right so that it fits the combo's list (its width − 26).
QString elided_entry(const QComboBox* combo, const QString& text);

// The name a user reads for a device the engine lists: the engine's
// "Default Device" in the interface language, every other name as it is.
QString device_display_name(const QString& engine_name);

// Entries in the program's own words ("Without Sound") and device entries keep
// what their text was made from, so that a language switch gives them the new
// language's text: retranslate_entries() on the language-change event.
void add_own_entry(QComboBox* combo, const char* context, const char* source, const QVariant& data = QVariant());
void add_device_entry(QComboBox* combo, const QString& engine_name, const QVariant& data);
void retranslate_entries(QComboBox* combo);

}  // namespace record_box_look
