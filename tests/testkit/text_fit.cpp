/*
 * Measures the texts of a widget tree with the widgets' own fonts and styles and reports those
 * that a user could not read whole. clipped_texts walks the visible widgets and hands each to a
 * judge, which works out the size the text needs and the room the style leaves, then looks for
 * cutting, covering and texts that touch. Menus are judged by their size hints. A second part
 * collects the shown texts and compares them with translation catalogues, to find texts left in
 * another language or in English.
 */
#include "text_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtMath>

namespace testkit {

namespace {

const QChar ellipsis(0x2026);

// Goes from the widget up to root and puts each name in front, so the result reads from the
// outside in. A widget without an object name shows its class name.
QString path_of(const QWidget* w, const QWidget* root) {
    QStringList names;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        names.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                : p->objectName());
        if (p == root)
            break;
    }
    return names.join('/');
}

// Ancestors up to and including root count too, so naming a container covers everything inside it.
bool named_in(const QWidget* w, const QWidget* root, const QStringList& names) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (names.contains(p->objectName()))
            return true;
        if (p == root)
            break;
    }
    return false;
}

QString without_mnemonic(QString text) {
    // The character after the mark is kept, whatever it is: "&Save" becomes "Save", and "Save &&
    // Quit" becomes "Save & Quit".
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text;
}

// The widget's first ancestor (or itself) that a scroll area shows through its
// viewport: beyond it a widget is cut by scrolling, which is no fault.
bool is_viewport(const QWidget* w) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
}

// Controls that paint their whole rectangle: a text under one is hidden.
bool is_opaque_control(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

// The height a text needs when its line boxes are centred in its room: every
// line its spacing, and the letters of the outer lines (not their whole line
// box: a box taller than its widget is no fault while the letters show).
int ink_height(const QFontMetrics& fm, const QString& text, int line_box_height) {
    // Finds the number of lines from the box: with a height of 16 and a leading of 2, three lines
    // make a box of 52, and (52 + 2) / 18 is 3. The inner qMax keeps a font without spacing from
    // dividing by zero.
    const int lines = qMax(1, (line_box_height + fm.leading()) / qMax(1, fm.lineSpacing()));
    QRect ink;
    for (const QString& line : text.split('\n'))
        ink |= fm.tightBoundingRect(line);
    // The bounding rectangle is measured from the baseline: its top is negative for ink above it,
    // and its bottom is the last row inside, hence the 1.
    const int above = -ink.top();
    const int below = ink.bottom() + 1;
    // A box centred in a room of height H has its baseline at (H + lift) / 2 from the top. The ink
    // above fits when H is at least 2 * above - lift, the ink below when H is at least lift + 2 *
    // below. With ascent 12, descent 4, above 11 and below 3 both give 14, less than the line box
    // of 16.
    const int lift = fm.ascent() - fm.descent();
    return (lines - 1) * fm.lineSpacing() + qMax(2 * above - lift, lift + 2 * below);
}

// Gathers the findings for one tree. The methods per widget type work out need and room and pass
// them to fits, which reports what it can tell from one widget and remembers where the text
// stands. Collisions can only be looked for once every widget has been through, and the ellipsis
// list is turned into problems by the caller.
class judge {
public:
    judge(QWidget* root, const text_fit_rules& rules) : m_root(root), m_rules(rules) {}

    QStringList problems;

    // text needs `need` inside `room` (widget coordinates), aligned as given.
    void fits(QWidget* w, const QString& text, QSize need, const QRect& room, Qt::Alignment align, bool drawn = true) {
        // The caller gives the room without frames, indicators and margins. Passing drawn as false
        // checks the size of a text that is not on the screen now, without letting it collide with
        // others.
        const QString where = path_of(w, m_root);
        const QString shown = text.simplified();
        if (need.width() > room.width() || need.height() > room.height()) {
            problems << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                            .arg(where, shown)
                            .arg(need.width())
                            .arg(need.height())
                            .arg(room.width())
                            .arg(room.height());
            // A text too large for its room has no meaningful place, so the checks below are left
            // out and it gives one finding only.
            return;
        }
        // Only the part of the room that the text takes up counts from here on: a widget may reach
        // beyond its parent or under a neighbour as long as its text does not. The layout
        // direction mirrors left and right.
        const QRect text_rect = QStyle::alignedRect(w->layoutDirection(), align, need, room);
        // Parents cut what lies outside them, up to a scroll area's page.
        QRect in_parent = QRect(w->mapTo(w->window(), text_rect.topLeft()), text_rect.size());
        for (QWidget* p = w->parentWidget(); p && !w->isWindow() && !is_viewport(p); p = p->parentWidget()) {
            // Both rectangles are in window coordinates, so parents at any depth can be compared
            // with the text directly.
            const QRect parent_rect(p->mapTo(p->window(), QPoint(0, 0)), p->size());
            if (!parent_rect.contains(in_parent)) {
                problems << QStringLiteral("%1 \"%2\": cut off by %3").arg(where, shown, path_of(p, m_root));
                return;
            }
            if (p->isWindow())
                break;
        }
        if (drawn) {
            // Blanks at either end belong to the text but draw nothing.
            const QFontMetrics fm = w->fontMetrics();
            // The blanks are counted by comparing lengths with and without them, then measured in
            // the widget's font. For "  Ok " the rectangle loses the width of two blanks on the
            // left and of one on the right, so padding does not count as running into a neighbour.
            const int lead = fm.horizontalAdvance(text.left(text.size() - QString(text).remove(QRegularExpression("^\\s+")).size()));
            const int trail = fm.horizontalAdvance(text.mid(QString(text).remove(QRegularExpression("\\s+$")).size()));
            m_placed << placed{w, in_parent.adjusted(lead, 0, -trail, 0), shown};
        }
        // Controls laid over the text hide it.
        QWidget* parent = w->parentWidget();
        if (!parent || w->isWindow())
            return;
        const QRect mine(w->mapTo(parent, text_rect.topLeft()), text_rect.size());
        const QObjectList siblings = parent->children();
        // Qt paints the children of a widget in list order, so only siblings after this one can
        // lie on top of it.
        for (int i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            auto* other = qobject_cast<QWidget*>(siblings.at(i));
            if (!other || other->isWindow() || !other->isVisibleTo(m_root) || !is_opaque_control(other))
                continue;
            if (other->geometry().intersects(mine))
                problems << QStringLiteral("%1 \"%2\": covered by %3").arg(where, shown, path_of(other, m_root));
        }
    }

    void elided(QWidget* w, const QString& text) {
        // Only a note is taken here; clipped_texts writes the problems at the end. The character
        // counts wherever it stands in the text, unless the rules name the widget or one of its
        // ancestors.
        if (text.contains(ellipsis) && !named_in(w, m_root, m_rules.may_elide))
            m_ellipsis << qMakePair(w, text);
    }

    QList<QPair<QWidget*, QString>> m_ellipsis;

    // Where each text stands in its window, to find texts that run into each other.
    struct placed {
        QWidget* widget;
        QRect rect;
        QString text;
    };
    QList<placed> m_placed;

    void collisions() {
        for (int i = 0; i < m_placed.size(); ++i) {
            // Starting at i + 1 looks at each pair once and never at a text with itself.
            for (int j = i + 1; j < m_placed.size(); ++j) {
                const placed& a = m_placed.at(i);
                const placed& b = m_placed.at(j);
                // Positions in different windows cannot be compared, and a child lies within its
                // ancestor by design, like the edit field in a combo box.
                if (a.widget == b.widget || a.widget->window() != b.widget->window() ||
                    a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                    continue;
                // Side by side on one line, a reader needs a gap between two texts.
                const bool same_line = a.rect.top() <= b.rect.bottom() && b.rect.top() <= a.rect.bottom();
                // The right edge is the last pixel inside, hence the 1. A text ending at 49 and
                // one starting at 52 have a gap of 2 and are reported; a start at 53 gives 3 and
                // passes. Texts that overlap give a negative gap.
                const int gap = qMax(a.rect.left(), b.rect.left()) - qMin(a.rect.right(), b.rect.right()) - 1;
                if (same_line && gap < 3)
                    problems << QStringLiteral("%1 \"%2\": runs into %3 \"%4\"")
                                    .arg(path_of(a.widget, m_root), a.text, path_of(b.widget, m_root), b.text);
            }
        }
    }

    void label(QLabel* l) {
        const QString text = l->text();
        // A label that shows a picture has no text to measure.
        if (text.isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull())
            return;
        const int margin = l->margin();
        QRect room = l->contentsRect().adjusted(margin, margin, -margin, -margin);
        int indent = l->indent();
        // A negative indent leaves the choice to QLabel, which takes half the width of an "x" when
        // the label has a frame. The room has to shrink by the same amount, on the sides the text
        // is aligned to.
        if (indent < 0 && l->frameWidth() > 0)
            indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0) {
            const Qt::Alignment a = l->alignment();
            if (a & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (a & Qt::AlignRight)
                room.setRight(room.right() - indent);
            if (a & Qt::AlignTop)
                room.setTop(room.top() + indent);
            if (a & Qt::AlignBottom)
                room.setBottom(room.bottom() - indent);
        }
        // With AutoText the label decides by the look of the text, so the same Qt function is
        // asked here. Measured as plain text, the tags would count as letters.
        const bool rich = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QSize need;
        if (rich) {
            QTextDocument doc;
            // A document has a margin of its own by default, which would make the need too large.
            doc.setDocumentMargin(0);
            doc.setDefaultFont(l->font());
            doc.setHtml(text);
            if (l->wordWrap())
                doc.setTextWidth(room.width());
            // The width has to be set before the size is read, as the height follows from the
            // wrapping. Fractions are rounded up, since a part of a pixel still needs a whole one.
            need = QSize(qCeil(l->wordWrap() ? doc.size().width() : doc.idealWidth()), qCeil(doc.size().height()));
            elided(l, doc.toPlainText());
        } else {
            const QFontMetrics fm = l->fontMetrics();
            const int flags = Qt::TextExpandTabs | (l->wordWrap() ? Qt::TextWordWrap : 0);
            // 100000 stands for no limit. A wrapped text is held to the width of its room but may
            // grow in height, so too little room shows up as too many lines; an unwrapped one
            // shows its full width.
            need = fm.boundingRect(QRect(0, 0, l->wordWrap() ? room.width() : 100000, 100000), flags, text).size();
            // The box height serves only to count the lines; what is compared with the room is the
            // height of the letters.
            need.setHeight(ink_height(fm, text, need.height()));
            elided(l, text);
        }
        fits(l, text, need, room, l->alignment());
    }

    void button(QAbstractButton* b) {
        const QString text = without_mnemonic(b->text());
        if (text.isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const QFontMetrics fm = b->fontMetrics();
        // The flag leaves the mnemonic mark out of the width, so the raw text is measured here
        // while the findings show it without the mark.
        QSize need = fm.size(Qt::TextShowMnemonic, b->text());
        need.setHeight(ink_height(fm, text, need.height()));
        QStyle::SubElement contents;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        // The kind of button decides which rectangle the style is asked for. For check boxes and
        // radio buttons it leaves out the indicator, and their text starts at the left; a push
        // button centres its text.
        if (qobject_cast<QCheckBox*>(b)) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<QRadioButton*>(b)) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (qobject_cast<QPushButton*>(b)) {
            contents = QStyle::SE_PushButtonContents;
            align = Qt::AlignCenter;
            // An icon takes its width and 4 pixels of space: one of 16 pixels adds 20 to the need.
            if (!opt.icon.isNull())
                need.rwidth() += opt.iconSize.width() + 4;
        } else {
            // Other buttons: their own size hint is their need.
            if (b->sizeHint().width() > b->width())
                problems << QStringLiteral("%1 \"%2\": needs %3, has %4")
                                .arg(path_of(b, m_root), text)
                                .arg(b->sizeHint().width())
                                .arg(b->width());
            // Such buttons are compared by width only and take no part in the checks for ellipses,
            // covering and collisions.
            return;
        }
        // Adds the icon for check boxes and radio buttons; push buttons have it already, so it is
        // not counted twice.
        if ((contents != QStyle::SE_PushButtonContents) && !opt.icon.isNull())
            need.rwidth() += opt.iconSize.width() + 4;
        const QRect room = b->style()->subElementRect(contents, &opt, b);
        elided(b, text);
        fits(b, text, need, room, align);
    }

    void combo(QComboBox* c) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        opt.currentText = c->currentText();
        // The edit field is what the style leaves beside the arrow and the frame, so the options
        // above have to be filled in first.
        const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const QFontMetrics fm = c->fontMetrics();
        // Any entry may be the one shown.
        for (int i = 0; i < c->count(); ++i) {
            const QString text = c->itemText(i);
            if (text.isEmpty())
                continue;
            QSize need(fm.horizontalAdvance(text), ink_height(fm, text, fm.height()));
            if (!c->itemIcon(i).isNull())
                need.rwidth() += c->iconSize().width() + 4;
            elided(c, text);
            // Every entry has to fit, but only the current one stands on the screen and can run
            // into other texts. One pixel is kept free on each side: a field of 100 offers 98.
            fits(c, text, need, room.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, i == c->currentIndex());
        }
    }

    void line_edit(QLineEdit* e) {
        // What a user types may scroll; place-holders and texts the user cannot edit may not.
        const bool fixed = e->isReadOnly() || !e->isEnabled() || e->inherits("hotkey_edit");
        // An empty field is judged by its placeholder, a fixed one by its text. Typed text in a
        // field that can be edited gives an empty string and is passed over.
        const QString text = e->text().isEmpty() ? e->placeholderText() : (fixed ? e->text() : QString());
        // The field inside a spin box holds the box's value and is not judged.
        if (text.isEmpty() || qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            return;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        // The style takes the frame off by this width, so it has to be set before the contents are
        // asked for.
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        const QMargins m = e->textMargins();
        // Two more pixels are taken off on each side, beside the field's own text margins:
        // contents of 100 with no margins offer 96.
        room = room.adjusted(m.left() + 2, m.top(), -m.right() - 2, -m.bottom());
        const QFontMetrics fm = e->fontMetrics();
        elided(e, text);
        fits(e, text, QSize(fm.horizontalAdvance(text), ink_height(fm, text, fm.height())), room, e->alignment());
    }

    void widget(QWidget* w) {
        // Skipping a widget skips what lies in it too, as each child asks about its ancestors in
        // turn.
        if (named_in(w, m_root, m_rules.skip))
            return;
        if (auto* l = qobject_cast<QLabel*>(w))
            label(l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            button(b);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            combo(c);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            line_edit(e);
    }

private:
    QWidget* m_root;
    // Held by reference, so the rules must outlive the judge; clipped_texts uses it only during
    // its own call.
    const text_fit_rules& m_rules;
};

void menu_problems(QMenu* menu, QStringList& out) {
    // The style and its fonts must be applied first, or the size hint would be that of an unstyled
    // menu.
    menu->ensurePolished();
    const QSize need = menu->sizeHint();
    // A menu sizes itself when it pops up, unless something fixed its size.
    const bool fixed_width = menu->minimumWidth() == menu->maximumWidth();
    const bool fixed_height = menu->minimumHeight() == menu->maximumHeight();
    // Equal minimum and maximum mean a fixed size. Each direction is looked at by itself: a menu
    // fixed at 200 wide that needs 240 is reported, even when its height is free.
    if ((fixed_width && need.width() > menu->maximumWidth()) || (fixed_height && need.height() > menu->maximumHeight())) {
        QStringList entries;
        for (QAction* a : menu->actions())
            entries << a->text();
        out << QStringLiteral("menu %1 \"%2\": needs %3x%4, has %5x%6")
                   .arg(menu->objectName(), entries.join(QStringLiteral(" | ")))
                   .arg(need.width())
                   .arg(need.height())
                   .arg(menu->maximumWidth())
                   .arg(menu->maximumHeight());
    }
    for (QAction* a : menu->actions())
        if (a->menu())
            menu_problems(a->menu(), out);
}

}  // namespace

QStringList clipped_texts(QWidget* root, const text_fit_rules& rules) {
    judge j(root, rules);
    QList<QWidget*> widgets{root};
    widgets += root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // Visibility is asked relative to root, so the tree can be judged while root itself is
        // hidden. Windows that are children of root, such as dialogs, are left out.
        if (w != root && (w->isWindow() || !w->isVisibleTo(root)))
            continue;
        // Fonts and style sheets are applied here, before anything is measured.
        w->ensurePolished();
        j.widget(w);
    }
    // Needs the place of every text, so it comes after the loop.
    j.collisions();
    for (const auto& e : j.m_ellipsis)
        j.problems << QStringLiteral("%1 \"%2\": elided").arg(path_of(e.first, root), e.second);
    // Equal entries of one combo box give equal lines; one is enough.
    j.problems.removeDuplicates();
    return j.problems;
}

QStringList clipped_menu_texts(QWidget* menu) {
    QStringList out;
    // A widget that is not a menu gives an empty list.
    if (auto* m = qobject_cast<QMenu*>(menu))
        menu_problems(m, out);
    return out;
}

QList<QPair<QString, QString>> visible_texts(QWidget* root) {
    QList<QPair<QString, QString>> out;
    const auto add = [&](QWidget* w, const QString& text) {
        if (!text.trimmed().isEmpty())
            out << qMakePair(path_of(w, root), text);
    };
    // The entries of a menu are actions, not child widgets, so they need a way of their own. Each
    // submenu is its own root, and its paths start there.
    if (auto* menu = qobject_cast<QMenu*>(root)) {
        for (QAction* a : menu->actions()) {
            add(root, without_mnemonic(a->text()));
            if (a->menu())
                out += visible_texts(a->menu());
        }
        return out;
    }
    QList<QWidget*> widgets{root};
    widgets += root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w != root && (w->isWindow() || !w->isVisibleTo(root)))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            QTextDocument doc;
            doc.setHtml(l->text());
            // Rich text is compared as the user reads it, without tags.
            add(w, Qt::mightBeRichText(l->text()) ? doc.toPlainText() : l->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            add(w, without_mnemonic(b->text()));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // All entries are listed, not only the current one, since the user sees them on
            // opening the box.
            for (int i = 0; i < c->count(); ++i)
                add(w, c->itemText(i));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // What stands in the field may be the user's own; only the placeholder comes from the
            // program.
            add(w, e->placeholderText());
        }
    }
    return out;
}

namespace {

// A text with "%1"-style places as a pattern that matches it filled in.
QRegularExpression filled_pattern(const QString& text) {
    // "Saved %1 of %2" is split into "Saved ", " of " and an empty end, and joined again with
    // ".+". It matches "Saved 3 of 10", but not a text whose place is left empty. The fixed parts
    // are escaped because brackets and dots would otherwise act as pattern signs, and the anchors
    // make the whole text count.
    QStringList parts = text.split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".+"))));
}

bool reads_as(const QString& catalogue_text, const QString& shown) {
    // Equal texts are settled first, and a pattern is built only when there is a percent sign,
    // which spares the cost for plain texts.
    return catalogue_text == shown ||
           (catalogue_text.contains('%') && filled_pattern(catalogue_text).match(shown).hasMatch());
}

}  // namespace

catalogue_texts::catalogue_texts(const QString& folder, const QString& language) {
    QDirIterator it(folder, {QStringLiteral("*.ts")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The language is told by the end of the file name, such as "_de.ts"; the other languages'
        // files in the same folder are passed over.
        if (!path.endsWith(QStringLiteral("_%1.ts").arg(language)))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            // False comes at each closing tag as well, not just at the end, so the loop goes on
            // and in this way walks through all levels. A parse error also ends it, as atEnd then
            // becomes true.
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                // Kept until the translation that follows it in the same message is read.
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString text = xml.readElementText();
                // An empty translation means the source has none yet, so it enters no table and is
                // not held against a shown text later.
                if (text.isEmpty())
                    continue;
                // One source may be translated differently in several places, so a set is kept for
                // it. The other tables go the opposite way, from a translation back to its
                // sources.
                m_translations[source].insert(text);
                m_translated.insert(text);
                m_sources_of[text] << source;
                // Patterns are built once here, as left_from tries them against many texts.
                if (text.contains(QRegularExpression(QStringLiteral("%\\d"))))
                    m_filled.append({filled_pattern(text), source});
            }
        }
    }
}

QStringList catalogue_texts::left_from(const catalogue_texts& other, const QString& other_name,
                                       const QList<QPair<QString, QString>>& shown) const {
    QStringList out;
    for (const auto& s : shown) {
        const QString& text = s.second;
        // A text this catalogue holds word for word is in the right language, even if the other
        // one has it too.
        if (m_translated.contains(text))
            continue;
        QStringList sources = other.m_sources_of.value(text);
        // The patterns are tried only when the other catalogue does not hold the text as it
        // stands.
        if (sources.isEmpty())
            for (const auto& filled : other.m_filled)
                if (filled.first.match(text).hasMatch())
                    sources << filled.second;
        for (const QString& source : sources) {
            // A text that is its own source is English, told apart elsewhere.
            if (reads_as(source, text))
                continue;
            // An empty set means this language has no translation of the source, so there is
            // nothing the text should have been and it is not reported.
            const QSet<QString> mine = m_translations.value(source);
            bool alike = false;
            // Two languages may share a wording, so a text that also reads as one of this
            // language's translations passes.
            for (const QString& t : mine)
                alike = alike || reads_as(t, text);
            if (!alike && !mine.isEmpty()) {
                out << QStringLiteral("%1 \"%2\": still %3 (here \"%4\")")
                           .arg(s.first, text, other_name, *mine.cbegin());
                // One finding per shown text is enough, even when it has several sources.
                break;
            }
        }
    }
    out.removeDuplicates();
    return out;
}

QStringList catalogue_texts::english_left(const QList<QPair<QString, QString>>& shown) const {
    const auto pattern = [](const QString& text) { return filled_pattern(text); };
    QStringList out;
    for (const auto& s : shown) {
        const QString text = s.second;
        if (m_translated.contains(text))
            continue;
        for (auto it = m_translations.cbegin(); it != m_translations.cend(); ++it) {
            const QString& source = it.key();
            // Only sources with a translation are in the table, so a text that nobody has
            // translated is not reported.
            const bool same = source == text || (source.contains('%') && pattern(source).match(text).hasMatch());
            if (!same)
                continue;
            bool translated_alike = false;
            // A translation may equal its source: "OK" translated as "OK" passes, while "Start"
            // shown where the catalogue has only "Starten" is reported.
            for (const QString& t : it.value())
                translated_alike = translated_alike || t == text || (t.contains('%') && pattern(t).match(text).hasMatch());
            if (!translated_alike)
                out << QStringLiteral("%1 \"%2\": still English").arg(s.first, text);
            // The first source that matches decides, whether or not it led to a finding.
            break;
        }
    }
    out.removeDuplicates();
    return out;
}

}  // namespace testkit
