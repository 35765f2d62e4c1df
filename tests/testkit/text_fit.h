#pragma once
// Judges what a reader sees of a window's texts: a label, button, check box,
// radio button, combo entry, fixed line-edit text or menu entry that is wider
// (or, wrapped, taller) than the room its widget gives it, also where a parent
// cuts the widget off; a text cut short by an ellipsis where none is allowed;
// and English left in a window that shows another language.

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace testkit {

struct text_fit_rules {
    // Object names whose texts may be elided (paths, file and device names).
    QStringList may_elide;
    // Object names not judged at all, with what they hold.
    QStringList skip;
};

// One line per text of root's visible widgets that does not fit: the widget's
// object path, its text and the room it needs against the room it has.
QStringList clipped_texts(QWidget* root, const text_fit_rules& rules = {});

// The same for a menu and its submenus, whether shown or not.
QStringList clipped_menu_texts(QWidget* menu);

// Every visible text of root (labels, buttons, combo entries, line edits'
// place-holders, menu entries), each with the object path that shows it.
QList<QPair<QString, QString>> visible_texts(QWidget* root);

// The program's translation sources (.ts files below a folder), to tell which
// texts a language still shows in English.
class catalogue_texts {
public:
    // language: the catalogue's file suffix, "German" for lang_German.ts.
    catalogue_texts(const QString& folder, const QString& language);

    // The texts of `shown` that are an English source whose translation in
    // this language reads differently ("%1" in a source stands for anything).
    QStringList english_left(const QList<QPair<QString, QString>>& shown) const;

    // The texts of `shown` that are another language's translation (from the
    // catalogue `other`, called `other_name`) of a source this language
    // translates otherwise, and no text of this language: left behind by a
    // switch from that language.
    QStringList left_from(const catalogue_texts& other, const QString& other_name,
                          const QList<QPair<QString, QString>>& shown) const;

private:
    QHash<QString, QSet<QString>> m_translations;  // source → its translations
    QSet<QString> m_translated;                     // every translation text
    QHash<QString, QStringList> m_sources_of;       // translation → its sources
    // Translations with "%1"-style places, as patterns, with their sources.
    QList<QPair<QRegularExpression, QString>> m_filled;
};

}  // namespace testkit
