/*
 * Joins the file list to the player inside one frameless window: list signals start, stop or
 * rename media in the player, and snapshots taken by the player go back into the list. Play
 * requests are filtered by on_play_media, while clear, delete and rename reach the player
 * directly. Back, the close button and a close event all end in leave_library. A crop request from
 * either side hides this window and opens a trim editor, which m_editor holds until the next
 * request or the destructor.
 */
#include "record_file_manage.h"
#include "ui_record_file_manage.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>

#include "cfile.h"
#include "cwgt_utils.h"
#include "ganalytics.h"
#include "hotkey_mng.h"
#include "record_crop.h"
#include "record_gmain.h"

namespace {
const char* const back_text_normal =
    "color: #797979;font-family: Poppins;font-size: 16px;font-style: normal;font-weight: 400;";
const char* const back_text_hover =
    "color: #101417;font-family: Poppins;font-size: 16px;font-style: normal;font-weight: 400;";
}  // namespace

record_file_manage::record_file_manage(QWidget* parent) : QWidget(parent), ui(new Ui::record_file_manageClass) {
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowIcon(QIcon(":/image/logo.png"));
    setMouseTracking(true);
    setWindowTitle("Rekora");
    ui->wgt_back->installEventFilter(this);
    set_tool_tips();

    connect(ui->btn_min, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(ui->btn_close, &QPushButton::clicked, this, &record_file_manage::leave_library);
    connect(ui->file_list, &record_file_list::sig_play_media, this, &record_file_manage::on_play_media,
            Qt::DirectConnection);
    connect(ui->file_list, &record_file_list::sig_clear_playlist, ui->player, &record_mdk_player::on_clear_playlist);
    connect(ui->file_list, &record_file_list::sig_delete_media, ui->player, &record_mdk_player::on_delete_media);
    connect(ui->file_list, &record_file_list::sig_rename_media, ui->player, &record_mdk_player::on_rename_media);
    connect(ui->file_list, &record_file_list::sig_crop, this, &record_file_manage::on_crop);
    connect(ui->player, &record_mdk_player::sig_add_picture, ui->file_list, &record_file_list::on_add_picture);
    connect(ui->player, &record_mdk_player::sig_crop, this, &record_file_manage::on_crop);
    // Comes after the connections, so that a play signal sent while the default entry is chosen
    // already finds its slot.
    ui->file_list->play_default_media();
}

record_file_manage::~record_file_manage() {
    // The editor is no child of the window; it goes with the window that made it.
    delete m_editor;
    delete ui;
}

record_mdk_player* record_file_manage::player() const {
    return ui->player;
}

record_file_list* record_file_manage::file_list() const {
    return ui->file_list;
}

// Disconnects every receiver of the key signal, not just this window's, so one handler at most is
// left and enabling twice can't take two screenshots. The new connection hangs on the registry and
// not on this window, so it outlives the window; the QPointer makes it do nothing then.
void record_file_manage::enable_hotkeys(bool enable) {
    hotkey_mng* registry = hotkey_mng::instance();
    QObject::disconnect(registry, &hotkey_mng::sig_global_key_event, nullptr, nullptr);
    m_hotkeys = enable;
    if (!enable)
        return;
    QPointer<record_file_manage> self = this;
    connect(registry, &hotkey_mng::sig_global_key_event, registry, [self](QString event) {
        if (self && event == QLatin1String("hotkey_screenshot"))
            record_gmain::instance()->screenshot(self);
    }, Qt::DirectConnection);
}

void record_file_manage::insert_media_item(QJsonObject row, bool) {
    ui->file_list->push_back_item(row, false, false);
}

void record_file_manage::stop_play() {
    ui->player->stop();
}

// A path without a file is ignored. A paused request for the media already loaded is dropped too,
// so selecting the current entry doesn't reload it; a request to play at once restarts it.
void record_file_manage::on_play_media(const QString& path, bool is_pause) {
    if (!cfile::is_exist_file(path))
        return;
    if (is_pause && ui->player->get_media() == path)
        return;
    ui->player->play(path, is_pause, true);
}

// Playback stops before the switch, otherwise sound would go on behind the next window.
void record_file_manage::leave_library() {
    ui->player->stop();
    record_gmain::instance()->change_wgt(record_gmain::instance()->m_current_frame);
}

bool record_file_manage::eventFilter(QObject* obj, QEvent* e) {
    if (obj == ui->wgt_back) {
        switch (e->type()) {
        case QEvent::Enter:
            ui->lab_back->setStyleSheet(back_text_hover);
            ui->lab_icon_back->setStyleSheet("border-image:url(:/image/icon_back_p.png)");
            break;
        case QEvent::Leave:
            ui->lab_back->setStyleSheet(back_text_normal);
            ui->lab_icon_back->setStyleSheet("border-image:url(:/image/icon_back_n.png)");
            break;
        case QEvent::MouseButtonPress:
            // The timer is tied to this window, so it's dropped if the window is destroyed within
            // the 200 ms.
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
                QTimer::singleShot(200, this, &record_file_manage::leave_library);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(obj, e);
}

void record_file_manage::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        m_dragging = true;
        m_press_pos = e->localPos().toPoint();
    }
    QWidget::mousePressEvent(e);
}

void record_file_manage::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(e);
}

void record_file_manage::mouseMoveEvent(QMouseEvent* e) {
    if (m_dragging) {
        // Both positions are relative to the window. With the window at (100, 100), a press at
        // (50, 10) and the pointer now at (58, 13), it moves to (108, 103). The press point stays
        // as it is, because the next event is measured from the moved window.
        move(pos() + e->pos() - m_press_pos);
        ui->player->move_event(pos());
    }
    QWidget::mouseMoveEvent(e);
}

void record_file_manage::closeEvent(QCloseEvent* e) {
    leave_library();
    e->accept();
}

void record_file_manage::set_tool_tips() {
    ui->btn_close->setToolTips(tr("Close"));
    ui->btn_min->setToolTips(tr("Minimize"));
}

void record_file_manage::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Tool tips are set in code, so they're renewed here along with the form, and the Back
        // area is fitted to the width of its new text.
        set_tool_tips();
        ui->wgt_back->resize(ui->wgt_back->sizeHint());
    }
    QWidget::changeEvent(e);
}

void record_file_manage::showEvent(QShowEvent* e) {
    ui->wgt_back->resize(ui->wgt_back->sizeHint());
    QWidget::showEvent(e);
}

void record_file_manage::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
}

void record_file_manage::visible_crop_widget(bool visible) {
    if (!m_editor)
        return;
    if (!visible) {
        m_editor->hide();
        return;
    }
    m_editor->showNormal();
    m_editor->raise();
    m_editor->activateWindow();
}

void record_file_manage::on_crop(QString filename) {
    if (filename.isEmpty())
        return;
    hide();
    if (m_editor)
        m_editor->deleteLater();
    m_editor = new record_crop(filename, nullptr);
    record_gmain::instance()->m_crop_is_open = true;
    // Closing the editor brings this window back and only hides the editor. The object lives on,
    // so visible_crop_widget can still act on it.
    connect(m_editor, &record_crop::sig_close, this, [this]() {
        record_gmain::instance()->m_crop_is_open = false;
        show();
        if (m_editor)
            m_editor->hide();
    }, Qt::DirectConnection);
    m_editor->show();
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    // Centres the editor: 1200 by 800 on a 1920 by 1080 screen lands at (360, 140).
    m_editor->move(screen.width() / 2 - m_editor->width() / 2, screen.height() / 2 - m_editor->height() / 2);
    GAnalytics::instance()->sendEvent("click_files_edit");
}
