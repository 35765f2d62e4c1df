/*
 * Shows short text hints that need no further call once they are up. Each of the three variants
 * builds a frame around a label, places it, shows it and hands it to fade_out(), whose animation
 * starts at once and ends the hint after the given duration. The first variant places its frame in
 * the parent's coordinates, the other two create dialog windows and place them on the screen.
 */
#include "tip_message.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFrame>
#include <QLabel>
#include <QPropertyAnimation>

#include "cwgt_utils.h"

namespace {

QFrame* make_hint(QWidget* parent, const QString& text, const QString& sheet, QSize padding,
                  Qt::WindowFlags flags) {
    auto* frame = new QFrame(parent);
    auto* label = new QLabel(frame);
    label->setStyleSheet(sheet);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    label->adjustSize();
    // The padding covers both sides together: a text of 80 x 20 with padding 60 x 30 gives 140 x
    // 50, and the centred text keeps 30 free left and right.
    label->resize(label->size() + padding);
    frame->resize(label->size());
    frame->setWindowFlags(flags);
    // Lets what lies behind show through at the label's rounded corners.
    frame->setAttribute(Qt::WA_TranslucentBackground);
    return frame;
}

// Fades the frame out; at the end it is deleted, or only hidden.
void fade_out(QFrame* frame, int duration_ms, bool delete_frame) {
    // The animation is a child of the frame, and the frame is also the context of the connection,
    // so a frame deleted early with its parent takes both along.
    auto* anim = new QPropertyAnimation(frame, "windowOpacity");
    anim->setDuration(duration_ms);
    anim->setStartValue(1.0);
    anim->setEndValue(0.0);
    QObject::connect(anim, &QPropertyAnimation::finished, frame, [frame, anim, delete_frame] {
        anim->deleteLater();
        if (delete_frame)
            frame->deleteLater();
        else
            frame->hide();
    });
    anim->start();
}

QString sheet_for(const QString& family, const QString& font_size, const QString& color,
                  const QString& background) {
    // The placeholders follow the order of the arg() list, not of the parameters. The size goes in
    // as it is, so it must carry its unit, such as "14px".
    return QString("QLabel{background:%1;color:%2;font-size:%3 ;border-radius:5px;font-family:%4}")
        .arg(background, color, font_size, family);
}

// The parent is taken by reference: a null one is replaced by the desktop in the caller too, which
// then uses it to place the frame.
QFrame* make_dialog_hint(QWidget*& parent, const QString& text, const QString& font_size,
                         const QString& color, const QString& background) {
    if (!parent)
        parent = QApplication::desktop();
    return make_hint(parent, text, sheet_for("PingFang SC", font_size, color, background),
                     QSize(60, 30), Qt::Dialog | Qt::FramelessWindowHint);
}

}  // namespace

void tip_message::widgetCenter(QWidget* w, int dx, int dy, QWidget* ref) {
    if (!w)
        return;
    // Only the size of ref counts, not its position, so the result is relative to its corner: 200
    // x 100 in 800 x 600 with dy 20 lands at (300, 270).
    const QSize area = ref ? ref->size() : cwgt_utils::get_default_screen_rect(false).size();
    w->move((area.width() - w->width()) / 2 + dx, (area.height() - w->height()) / 2 + dy);
}

void tip_message::showHintLabel(QWidget* parent, QString text, QString font_size, QString color,
                                QString background, int dx, int dy, int duration_ms,
                                QSize padding) {
    if (!parent)
        parent = QApplication::desktop();
    QFrame* frame = make_hint(parent, text, sheet_for("Poppins", font_size, color, background),
                              padding, Qt::FramelessWindowHint);
    widgetCenter(frame, dx, dy, parent);
    frame->show();
    fade_out(frame, duration_ms, true);
}

// The two unnamed offsets have no effect; a fixed shift of 60 left and 10 up applies instead.
void tip_message::showHintLabelV2(QWidget* parent, QString text, QString font_size, QString color,
                                  QString background, int, int, int duration_ms) {
    QFrame* frame = make_dialog_hint(parent, text, font_size, color, background);
    const QPoint centre(parent->x() + parent->width() / 2 - frame->width() / 2,
                        parent->y() + parent->height() / 2 - frame->height() / 2);
    frame->move(parent->mapToGlobal(centre) - QPoint(60, 10));
    frame->show();
    fade_out(frame, duration_ms, true);
}

void tip_message::showHintLabelV3(QWidget* parent, QString text, QString font_size, QString color,
                                  QString background, int dx, int dy, int duration_ms) {
    QFrame* frame = make_dialog_hint(parent, text, font_size, color, background);
    // For a parent of 800 x 600 at (100, 100) on the screen, a frame of 200 x 50 with dx 0 and dy
    // 10 lands at (400, 385).
    frame->move(parent->mapToGlobal(QPoint(0, 0)) +
                QPoint(dx + (parent->width() - frame->width()) / 2,
                       dy + (parent->height() - frame->height()) / 2));
    frame->show();
    fade_out(frame, duration_ms, false);
}
