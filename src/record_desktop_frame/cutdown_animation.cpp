#include "cutdown_animation.h"

#include <QEventLoop>
#include <QIcon>
#include <QFontDatabase>
#include <QPainter>
#include <QTimer>

#include "cfile.h"
#include "cutdown_tip_widget.h"
#include "cwgt_utils.h"
#include "floating_window.h"
#include "record_config.h"
#include "window_shaper.h"

cutdown_animation::cutdown_animation(QWidget* parent) : QWidget(parent) {
    // Over every window without taking the keyboard from the one the user is
    // about to record, and cut to its disc where nothing composites it.
    floating_window::make(this, floating_window::layer_bars);
    setAttribute(Qt::WA_TranslucentBackground);
    window_shaper::shape_to_paint(this);
    setWindowIcon(QIcon(QStringLiteral(":/image/logo.png")));
    setWindowTitle(tr("Rekora"));
    resize(365, 365);
    // Where the system would put a new window on macOS, under its hotkey tip:
    // window managers here place it where they like (jwm in the corner).
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    move(screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2);
    m_background.load(QStringLiteral(":/image/icon_open_record_bg.png"));
    m_ring.load(QStringLiteral(":/image/icon_ellipse_bg.png"));
    m_cross.load(QStringLiteral(":/image/icon_ellipse_x.png"));
}

void cutdown_animation::start_timer(int count) {
    m_count = count;
    m_number_clock.start();
    m_timer = new QTimer(this);
    m_timer->setInterval(10);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &cutdown_animation::on_tick);
    m_timer->start();
    show();
}

void cutdown_animation::on_tick() {
    // The angle is kept in tenths of a degree: 3.6 degrees per 10 ms of the
    // number's own clock, so a busy machine that drops ticks still turns once
    // a second.
    if (m_angle >= 3600) {
        m_angle = 0;
        m_number_clock.restart();
        const int before = m_count--;
        if (before <= 1) {
            hide();
            m_timer->stop();
            emit sig_cutdown_finish();
            return;
        }
    }
    m_angle = int(qBound<qint64>(36, m_number_clock.elapsed() * 36 / 10, 3600));
    update();
}

void cutdown_animation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(39, 39, 287, 287));
    painter.setOpacity(0.6);
    painter.drawPixmap(0, 0, m_background);
    painter.setOpacity(1);

    const QRect sector(m_background.width() / 2 - m_ring.width() / 2, m_background.height() / 2 - m_ring.height() / 2,
                       m_ring.width(), m_ring.height());
    QLinearGradient gradient(QPointF(39, 39), QPointF(326, 326));
    gradient.setColorAt(0, QColor("#FF8849"));
    gradient.setColorAt(1, QColor("#FF6A1B"));
    painter.setBrush(gradient);
    // Qt counts angles in sixteenths of a degree; negative spans run clockwise.
    painter.drawPie(sector, 90 * 16, -m_angle * 16 / 10);
    painter.drawPixmap(0, 0, m_cross);

    QFont font(QStringLiteral("Inter"));
    font.setPointSize(160);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QString text = QString::number(m_count);
    const QFontMetrics metrics(font);
    painter.drawText((width() - metrics.horizontalAdvance(text)) / 2 + 4, height() / 2 + metrics.height() / 2 - 48,
                     text);
}

void cutdown_animation::run_countdown(int count, const QString& start_stop_key, const QString& pause_key) {
    QEventLoop loop;
    auto* animation = new cutdown_animation(nullptr);
    auto* tip = new cutdown_tip_widget(nullptr);
    connect(animation, &cutdown_animation::sig_cutdown_finish, &loop, [&loop, animation, tip]() {
        loop.quit();
        tip->hide();
        tip->deleteLater();
        animation->deleteLater();
    });
    animation->start_timer(count);
    tip->setKeywordText(start_stop_key, pause_key);
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    const int bottom = animation->mapToGlobal(QPoint(0, animation->height() - 1)).y();
    tip->move(screen.width() / 2 - tip->width() / 2, bottom + 30);
    tip->show();
    loop.exec();
}

namespace {

// The pre-recording step of the application core runs this countdown.
const bool countdown_installed = [] {
    cfile::set_countdown([] {
        const record_config* config = record_config::instance();
        cutdown_animation::run_countdown(config->record_cutdown_time, config->hotkey_start_or_stop_record,
                                         config->hotkey_pause);
    });
    return true;
}();

}  // namespace
