/*
 * Paints a disc with a number and hands that number out. The constructor derives disc side and
 * font size from the given size and takes the next value of the shared counter; painting then
 * works from the stored values. The destructor lowers the counter by one, whichever number the
 * badge carried.
 */
#include "YGraphicsTipItemPanel.h"

#include <QDebug>
#include <QFontMetrics>
#include <QPainter>

namespace Y_Image_Drawer_GUI {

int YGraphicsTipItemPanel::count = 0;

QString YGraphicsTipItemPanel::number_font_family() {
    // The substitutes are registered once, on the first call, so before a font is built from the
    // returned name.
    static const QString family = [] {
        const QString name = QStringLiteral("微软雅黑");
        // The same coverage (CJK and Latin) from Debian's fonts, then any sans.
        QFont::insertSubstitutions(name, {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                          QStringLiteral("DejaVu Sans")});
        return name;
    }();
    return family;
}

YGraphicsTipItemPanel::YGraphicsTipItemPanel(QColor color, int size) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    switch (size) {
    case 3: setFixedSize(34, 34), m_font_size = 14; break;
    case 8: setFixedSize(48, 48), m_font_size = 18; break;
    case 16: setFixedSize(62, 62), m_font_size = 24; break;
    default: m_font_size = 18; break;
    }
    m_color = color;
    // Undoing a clear-all brings back badges that later give their numbers back
    // to a counter the clear had reset: numbers never go below 1.
    count = qMax(count, 0) + 1;
    m_number = count;
    if (m_number >= 1000) {
        QFont font(number_font_family());
        font.setPointSize(m_font_size);
        // From four digits on the disc's side follows the text: 40 pixels of digits make it 50 by
        // 50.
        const int side = QFontMetrics(font).horizontalAdvance(QString::number(m_number)) + 10;
        setFixedSize(side, side);
    }
    qDebug() << "YGraphicsTipItemPanelYGraphicsTipItemPanelYGraphicsTipItemPanelYGraphicsTipItemPanelYGraphicsTipItemPanel:"
             << size;
}

YGraphicsTipItemPanel::~YGraphicsTipItemPanel() { count = qMax(count - 1, 0); }

void YGraphicsTipItemPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(rect());
    QFont font(number_font_family());
    font.setPointSize(m_font_size);
    painter.setFont(font);
    // Only a disc of exactly white gets black digits; other colours, however light, get white
    // ones.
    painter.setPen(m_color == QColor(Qt::white) ? Qt::black : Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, QString::number(m_number));
}

}  // namespace Y_Image_Drawer_GUI
