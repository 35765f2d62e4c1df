/*
 * Builds a message strip, sizes and centres it once, and closes it by timer or left click. The
 * constructor does all the layout: it fills the labels, measures the natural width, wraps the text
 * if it needs more room, and then places the strip in its window or on the screen under the
 * cursor. Painting uses just the stored colours and the final size.
 */
#include "toastwidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int kToastHeight = 42;
constexpr int kToastMargin = 20;  // kept free on each side of a wrapped toast
}

ToastWidget::ToastWidget(const QString& text, const QPixmap& icon, const QColor& fill, const QColor& border,
                         const QColor& textColor, int msec, QWidget* parent)
    : QDialog(parent), m_fill(fill), m_border(border), m_textColor(textColor), m_closeTimer(new QTimer(this)) {
    auto* outerLayout = new QHBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget(this);
    outerLayout->addWidget(inner);

    auto* layout = new QHBoxLayout(inner);
    layout->setSpacing(6);
    layout->setContentsMargins(24, 0, 24, 0);
    auto* iconLabel = new QLabel(inner);
    iconLabel->setScaledContents(true);
    iconLabel->setMaximumSize(32, 32);
    iconLabel->setPixmap(icon);
    layout->addWidget(iconLabel, 0, Qt::AlignCenter);
    auto* textLabel = new QLabel(text, inner);
    textLabel->setStyleSheet(QStringLiteral("font-size: 14px; color:%1;").arg(m_textColor.name()));
    layout->addWidget(textLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);

    // With a parent the toast is drawn inside it; alone it floats on top.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    // The time runs from construction, not from the first show. Closing hides the toast; it is
    // deleted then only if Qt::WA_DeleteOnClose is set.
    m_closeTimer->start(msec);

    if (icon.isNull()) {
        iconLabel->hide();
        textLabel->setAlignment(Qt::AlignCenter);
    } else {
        textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    QWidget* holder = nativeParentWidget();
    QRect area;
    if (holder) {
        area = holder->rect();
    } else {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        // Without any screen the area is empty, room below becomes negative and the text is not
        // wrapped.
        area = screen ? screen->availableGeometry() : QRect();
    }

    // Must follow the text style and the hiding of an unused icon, as both change the natural
    // width measured here.
    adjustSize();
    const int room = area.width() - 2 * kToastMargin;
    if (room > 0 && (width() > room || text.contains(QLatin1Char('\n')))) {
        // A text longer than the line its window or screen has room for wraps
        // instead of running off the edges; the strip grows by its lines, as
        // it does for a text of several lines.
        textLabel->setWordWrap(true);
        // The whole line's width, not the width a wrapped label picks for itself.
        layout->setAlignment(textLabel, Qt::Alignment());
        layout->setContentsMargins(24, 10, 24, 10);
        setFixedWidth(qMin(room, width()));
        const QMargins pad = layout->contentsMargins();
        int line = width() - pad.left() - pad.right();
        // isHidden() reports the explicit hide() above; isVisible() would be false for every child
        // before the toast is shown. At a width of 360 the text gets 360 - 48 = 312 pixels, or 274
        // beside a 32-pixel icon with its spacing of 6.
        if (!iconLabel->isHidden())
            line -= iconLabel->sizeHint().width() + layout->spacing();
        // A text 51 pixels high gives 51 + 20 = 71; one of 17 gives 37 and is raised to 42.
        setFixedHeight(qMax(kToastHeight, textLabel->heightForWidth(line) + pad.top() + pad.bottom()));
    } else {
        setFixedHeight(kToastHeight);
    }
    if (holder)
        move((holder->width() - width()) / 2, (holder->height() - height()) / 2);
    else
        move(area.center() - QPoint(width() / 2, height() / 2));
}

ToastWidget::~ToastWidget() {
    m_closeTimer->stop();
    // Deleting the child timer here also removes it from the children, so QObject does not delete
    // it again.
    delete m_closeTimer;
}

void ToastWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_closeTimer->stop();
        close();
    }
}

void ToastWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, width(), height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(m_fill, Qt::SolidPattern));
    painter.drawRoundedRect(area, 4, 4, Qt::AbsoluteSize);
    // The outline is a second pass over the fill, which would otherwise cover its inner half.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(m_border), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRoundedRect(area, 4, 4, Qt::AbsoluteSize);
}
