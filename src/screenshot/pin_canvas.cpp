/*
 * Shows one picture in a frameless window with a 15-pixel margin for its shadow, and lets the user
 * drag, zoom, copy and close it. The wheel and the zoom menu both end in set_zoom, which computes
 * the window size from the untouched m_picture, so repeated zooming adds up no rounding errors;
 * the layout then gives the view its space. resizeEvent keeps the close button and the zoom tip in
 * place. The context menu runs in a nested event loop inside popue_menu, and its result is acted
 * on after the menu is gone.
 */
#include "pin_canvas.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "custom_widget_action.h"
#include "pin_pixmap.h"
#include "ui_pin_canvas.h"
#include "window_shaper.h"

namespace {
const char* const menu_style =
    "QMenu{background:white;border:1px solid #EFEFEF;border-radius:4px;padding-top:12px;padding-bottom:12px;"
    "padding-right:2px;}"
    "QMenu::item{background:transparent;color:black;font-size:12px;padding-left:34px;height:24px;}"
    "QMenu::item:selected,QMenu::item:checked{color:#FF7D38;background:white;}"
    "QMenu::right-arrow{padding-right:12px;}";
// popue_menu builds its entries from these values and on_check_menu_zoom finds the value again by
// comparing texts, so both must format them alike.
const int zoom_values[] = {25, 50, 100, 200};

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int round_half_away(double v) { return int(std::lround(v)); }
}  // namespace

pin_canvas::pin_canvas(QPixmap picture, QWidget* parent) : QWidget(parent), ui(new Ui_pin_canvasClass) {
    // Translucent before anything can make the native window: one made first
    // has no alpha, and the shadow margin shows black even with a compositor.
    setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositor it is cut to the picture.
    window_shaper::shape_to_paint(this);
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowState(Qt::WindowActive);
    setAttribute(Qt::WA_DeleteOnClose);
    m_picture = picture;
    m_view = new pin_pixmap(picture, this);
    // The extra 30 is the 15-pixel layout margin on both sides, which leaves the shadow room;
    // set_zoom adds the same amount.
    resize(picture.size() + QSize(30, 30));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->addWidget(m_view);
    auto* shadow = new QGraphicsDropShadowEffect(m_view);
    shadow->setOffset(1, 1);
    shadow->setColor(QColor(0, 0, 0, 38));
    shadow->setBlurRadius(15);
    m_view->setGraphicsEffect(shadow);

    // The button and the tip stay out of the layout: resizeEvent places them, and being created
    // after the view they lie above it.
    m_close_btn = new QPushButton(this);
    m_close_btn->setFixedSize(24, 24);
    m_close_btn->setCursor(Qt::PointingHandCursor);
    m_close_btn->setStyleSheet(QStringLiteral("QPushButton{border:none;border-image:url(:/image/icon_close_n.png);}"
                                              "QPushButton:hover{border-image:url(:/image/icon_close_h.png);}"
                                              "QPushButton:pressed{border-image:url(:/image/icon_close_p.png);}"));
    m_zoom_tip = new QLabel(this);
    m_zoom_tip->setFixedSize(120, 60);
    m_zoom_tip->setStyleSheet(
        QStringLiteral("background:rgba(0,0,0,0.6);border-radius:12px; color:white;font-size:24px;"));
    m_zoom_tip->setAlignment(Qt::AlignCenter);
    m_zoom_tip->hide();
    m_tip_timer = new QTimer(this);
    m_tip_timer->setInterval(1000);
    m_tip_timer->setSingleShot(true);
    connect(m_tip_timer, &QTimer::timeout, m_zoom_tip, &QLabel::hide);
    connect(m_close_btn, &QPushButton::clicked, this, [this] {
        hide();
        close();
    });
}

pin_canvas::~pin_canvas() {
    if (m_tip_timer->isActive())
        m_tip_timer->stop();
    delete ui;
}

// A picture 333 wide at zoom 55 gives 183.15, rounded to 183, plus 30 for the margins: a window
// 213 wide. m_menu_zoom is left alone, so the menu's mark stays on the last menu choice while the
// wheel zooms.
void pin_canvas::set_zoom(int zoom) {
    m_zoom = zoom;
    const int w = round_half_away(round_half_away(double(m_picture.width()) * zoom) / 100.0) + 30;
    const int h = round_half_away(round_half_away(double(m_picture.height()) * zoom) / 100.0) + 30;
    setFixedSize(w, h);
    show_zoom_scale_tip();
}

void pin_canvas::show_zoom_scale_tip() {
    m_zoom_tip->setText(QString::number(m_zoom) + QLatin1Char('%'));
    m_zoom_tip->show();
    m_zoom_tip->raise();
    // Each call starts the second anew, so during a run of wheel steps the tip stays until one
    // second after the last.
    m_tip_timer->stop();
    m_tip_timer->start(1000);
}

void pin_canvas::on_check_menu_zoom(bool) {
    // sender() is the triggered action only when this slot is reached through a signal; on a
    // direct call it is null and nothing happens.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    for (int value : zoom_values)
        if (action->text() == QString::number(value) + QLatin1Char('%')) {
            m_menu_zoom = value;
            set_zoom(value);
            return;
        }
}

void pin_canvas::set_on_top(bool on) {
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    show();  // a flag change hides the window
    m_on_top = on;
}

void pin_canvas::pintop_widget(bool on) { set_on_top(on); }

QMenu* pin_canvas::make_menu(QWidget* parent, QSize minimum) {
    auto* menu = new QMenu(parent);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setMinimumSize(minimum);
    menu->setStyleSheet(QLatin1String(menu_style));
    return menu;
}

void pin_canvas::popue_menu() {
    QMenu* menu = make_menu(this, QSize(125, 120));
    QAction* copy = menu->addAction(tr("Copy"));
    auto* top = new custom_widget_action(tr("Top"), menu);
    top->set_checkbox_state(m_on_top);
    // The check box handles the click itself, so the menu is closed here by hand, which ends the
    // exec call below.
    connect(top, &custom_widget_action::sig_is_check_state, this, [this, menu](bool check) {
        menu->close();
        set_on_top(check);
    });
    menu->addAction(top);
    QMenu* zoom = make_menu(menu, QSize(80, 120));
    zoom->setTitle(tr("Zoom"));
    for (int value : zoom_values) {
        const QString text = QString::number(value) + QLatin1Char('%');
        // The current menu zoom is shown as a checked row; clicking it only closes the submenu and
        // leaves the zoom as it is.
        if (value == m_menu_zoom) {
            auto* marked = new custom_widget_action(text, zoom);
            marked->set_checkbox_state(true);
            connect(marked, &custom_widget_action::sig_is_check_state, zoom, [zoom](bool) { zoom->close(); });
            zoom->addAction(marked);
        } else {
            QAction* entry = zoom->addAction(text);
            connect(entry, &QAction::triggered, this, &pin_canvas::on_check_menu_zoom);
        }
    }
    menu->addMenu(zoom);
    QAction* close_entry = menu->addAction(tr("Close"));
    // Set only while exec runs, so open_menu returns null at other times.
    m_menu = menu;
    QAction* chosen = menu->exec(QCursor::pos());
    m_menu = nullptr;
    // This deletes the actions too. The comparisons below use their addresses only and must not
    // read from them. If the menu was dismissed, chosen is null and matches neither.
    delete menu;
    if (chosen == copy)
        QApplication::clipboard()->setPixmap(m_picture);
    else if (chosen == close_entry)
        close();
}

void pin_canvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Kept in window coordinates, so the picture stays under the same spot of the pointer
        // while it is dragged.
        m_press_point = event->pos();
    } else if (event->button() == Qt::RightButton) {
        popue_menu();
        return;
    }
    QWidget::mousePressEvent(event);
}

void pin_canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void pin_canvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        close();
}

void pin_canvas::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) {
        // With the window at (100,100), a press at (10,10) and the pointer now at (25,12), the new
        // place is (115,102).
        const QPoint to = pos() + event->pos() - m_press_point;
        // A step that would put the window's top above 0 is dropped whole, its sideways part
        // included.
        if (to.y() >= 0)
            move(to);
    }
    QWidget::mouseMoveEvent(event);
}

void pin_canvas::wheelEvent(QWheelEvent* event) {
    QWidget::wheelEvent(event);
    const int delta = event->angleDelta().y();
    // The zoom starts at 100 and the menu sets only multiples of 5, so steps of 5 land exactly on
    // the limits: 195 goes to 200 and 30 to 25, where the tests stop further steps.
    int zoom = m_zoom;
    if (delta > 0 && m_zoom <= 199)
        zoom += 5;
    else if (delta <= 0 && m_zoom >= 26)
        zoom -= 5;
    if (zoom == m_zoom)
        return;
    set_zoom(zoom);
    qDebug() << "----------------------" << round_half_away(width() * m_zoom / 100.0)
             << round_half_away(height() * m_zoom / 100.0);
}

void pin_canvas::enterEvent(QEvent* event) {
    m_close_btn->show();
    QWidget::enterEvent(event);
}

void pin_canvas::leaveEvent(QEvent* event) {
    m_close_btn->hide();
    QWidget::leaveEvent(event);
}

void pin_canvas::resizeEvent(QResizeEvent* event) {
    // 45 is the 15-pixel margin, the 24-pixel button and a gap of 6. In a window 430 wide the
    // button spans 385 to 409 and the picture ends at 415; 20 puts it 5 below the picture's top.
    m_close_btn->move(width() - 45, 20);
    m_zoom_tip->move(width() / 2 - m_zoom_tip->width() / 2, height() / 2 - m_zoom_tip->height() / 2);
    QWidget::resizeEvent(event);
}

void pin_canvas::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
