/*
 * Shows one recorded file as a row with a tile, a name, a duration or size and an in-place name
 * editor. set_param_info takes the database row apart and keeps the path, kind and tile source
 * that the other methods work from; the tile follows at once through set_pixmap or later through
 * set_tile. make_tile and keep_tile_of are static, touch no widget and leave their results in
 * tile_cache. Mouse input goes out as signals carrying the path, and a finished edit ends in
 * commit_rename.
 */
#include "record_file_item.h"
#include "ui_record_file_item.h"

#include <QCursor>
#include <QDebug>
#include <QFileInfo>
#include <QKeyEvent>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpressionValidator>

#include "cfile.h"
#include "cjson.h"
#include "cwgt_utils.h"
#include "sqlite.h"
#include "tile_cache.h"

namespace {
const char* const look_normal = "QWidget#main_wgt{background:white;border-radius: 4px;border:0px;}";
const char* const look_hover = "QWidget#main_wgt{background:#FFF3EC;border-radius: 4px;border:0px;}";
const char* const look_checked =
    "QWidget#main_wgt{background:#FFF3EC;border-radius: 4px; border: 1px solid #FF7D38;}";
const char* const grey_look = "border-radius:2px;background-color: #9C9C9C;";
constexpr int name_margin = 36;
constexpr int renamed_width = 120;
}  // namespace

record_file_item::record_file_item(QWidget* parent) : base_wgt(parent), ui(new Ui::record_file_item) {
    ui->setupUi(this);
    ui->edit_name->hide();
    ui->edit_name->setMaxLength(20);
    // Admits only word characters and the listed CJK range, so typing cannot bring in a dot, slash
    // or space that would change the path commit_rename builds.
    ui->edit_name->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\w\\x{4e00}-\\x{9fa5}]*"),
                           QRegularExpression::UseUnicodePropertiesOption),
        ui->edit_name));
    ui->edit_name->installEventFilter(this);
    setStyleSheet(look_normal);
    setFixedSize(254, 65);
    connect(ui->btn_popue_menu, &QPushButton::clicked, this, [this]() {
        emit sigclicked(m_path);
        emit sig_popup_menu(QCursor::pos() + QPoint(-300, 50));
    });
}

record_file_item::~record_file_item() {
    delete ui;
}

QString record_file_item::duration_text(int seconds) {
    // 3725 seconds give 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, shown as 01:02:05.
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void record_file_item::show_name(const QString& base, const QString& suffix, const QFont& font, int width) {
    ui->lab_name->setText(cwgt_utils::elided_text(base, font, width) + "." + suffix);
}

void record_file_item::set_param_info(const QJsonObject& row, bool checked, bool defer_tile) {
    set_check(checked);
    m_path = row.value("record_path").toString();
    // The extend value is itself JSON text; a missing type counts as 0, a video, and a missing
    // duration shows as 00:00:00.
    const QJsonObject extend = cjson::string_to_json(row.value("extend").toString());
    const QString cover = extend.value("cover").toString();
    const QString size = extend.value("size").toString();
    m_type = extend.value("type").toInt(0);

    const QFileInfo info(m_path);
    show_name(info.baseName(), info.suffix(), ui->lab_name->font(), ui->lab_name->width() - name_margin);
    const QString duration = duration_text(extend.value("duration").toInt(0));

    // Kinds other than video (0) and sound (1) show no duration: the size moves to the time label
    // and the file itself is the tile's source.
    if (m_type != 0 && m_type != 1) {
        m_tile_source = m_path;
        ui->lab_size->hide();
        ui->lab_time->setText(size);
    } else {
        m_tile_source = m_type == 0 ? cover : QString();
        ui->lab_time->setText(duration);
        ui->lab_size->setText(size);
    }
    // Sound gets its final tile here even when deferred, since set_tile returns early for it.
    if (m_type == 1)
        grey_tile(28, ":/image/icon_bg_music.png");
    else if (!defer_tile)
        set_pixmap(m_tile_source, m_type);
}

QSize record_file_item::tile_size() const {
    return ui->lab_bg->size();
}

void record_file_item::grey_tile(int icon_size, const QString& icon) {
    ui->lab_bg->setPixmap(QPixmap());
    ui->lab_bg->setStyleSheet(grey_look);
    ui->lab_icon->setFixedSize(icon_size, icon_size);
    const QRect tile = ui->lab_bg->geometry();
    ui->lab_icon->move(tile.x() + tile.width() / 2 - icon_size / 2, tile.y() + tile.height() / 2 - icon_size / 2);
    ui->lab_icon->setStyleSheet(icon.isEmpty() ? QString() : QString("border-image:url(%1)").arg(icon));
    ui->lab_icon->show();
}

void record_file_item::set_pixmap(const QString& path, int kind) {
    m_tile_source = path;
    m_type = kind;
    set_tile(make_tile(path, tile_size()));
}

namespace {

// The picture's size within the tile, its aspect kept.
QSize fit_in(QSize full, QSize tile) {
    // 1920x1080 in a tile of 88x50 has ratio 1.78 against 1.76, so the width rules and the height
    // of 49.5 is cut to 49; 1080x1920 gives 28x50. The height must not be zero, which both callers
    // check first.
    const double r = double(full.width()) / full.height();
    QSize fit;
    if (r > double(tile.width()) / tile.height())
        fit = QSize(tile.width(), int(tile.width() / r));
    else
        fit = QSize(int(tile.height() * r), tile.height());
    // A very flat or narrow picture would round to 0: 4000x10 gives a height of 88 / 400, raised
    // to 1.
    return fit.expandedTo(QSize(1, 1));
}

QImage letterboxed(const QImage& image, QSize fit, QSize tile) {
    // The canvas has no alpha channel: transparent parts of a picture come out black like the
    // bars.
    QImage canvas(tile, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.drawImage((tile.width() - fit.width()) / 2, (tile.height() - fit.height()) / 2,
                      image.size() == fit ? image : image.scaled(fit, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter.end();
    return canvas;
}

}  // namespace

QImage record_file_item::make_tile(const QString& path, QSize tile) {
    if (path.isEmpty() || tile.isEmpty())
        return QImage();
    // A kept tile ends the work here, before any decoding. A failure further down stores nothing,
    // so the picture is tried again next time.
    const QImage kept = tile_cache::load(path, tile);
    if (!kept.isNull())
        return kept;
    QImageReader reader(path);
    const QSize full = reader.size();
    if (!full.isValid() || full.height() == 0)
        return QImage();
    const QSize fit = fit_in(full, tile);
    // Scaled while it is read: a cover is a full frame, the tile a few thousand pixels.
    reader.setScaledSize(fit);
    const QImage image = reader.read();
    if (image.isNull())
        return QImage();
    const QImage canvas = letterboxed(image, fit, tile);
    tile_cache::store(path, tile, canvas);
    return canvas;
}

void record_file_item::keep_tile_of(const QString& cover, const QImage& picture) {
    // make_tile looks tiles up by path and size, so this size has to equal tile_size() for the
    // kept tile to be of use.
    const QSize tile(list_tile_width, list_tile_height);
    if (cover.isEmpty() || picture.isNull() || picture.height() == 0)
        return;
    const QSize fit = fit_in(picture.size(), tile);
    // As the reader scales a picture it cannot scale while decoding.
    const QImage scaled = picture.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    tile_cache::store(cover, tile, letterboxed(scaled, fit, tile));
}

void record_file_item::set_tile(const QImage& tile) {
    if (m_type == 1)
        return;  // sound keeps its grey tile
    if (tile.isNull()) {
        QString icon;
        if (m_type == 2)
            icon = ":/image/icon_bg_picture.png";
        else if (m_type == 0)
            icon = ":/image/icon_file_video.png";
        grey_tile(22, icon);
        return;
    }
    ui->lab_icon->hide();
    // Drops the grey look that an earlier grey_tile may have left under the picture.
    ui->lab_bg->setStyleSheet(QString());
    ui->lab_bg->setPixmap(QPixmap::fromImage(tile));
}

void record_file_item::set_check(bool on) {
    m_checked = on;
    setStyleSheet(on ? look_checked : look_normal);
}

void record_file_item::set_rename_edit_visible(bool visible) {
    if (!visible) {
        ui->edit_name->hide();
        return;
    }
    // Stops at the first dot, so rec.final.mp4 is edited as rec; commit_rename compares against
    // it.
    m_rename_start = QFileInfo(m_path).baseName();
    ui->edit_name->setText(m_rename_start);
    ui->edit_name->show();
    ui->edit_name->raise();
    ui->edit_name->setFocus();
}

bool record_file_item::eventFilter(QObject* obj, QEvent* e) {
    // Hiding the focused editor sends a FocusOut of its own; the isHidden test keeps that from
    // committing a second time after Return.
    if (obj == ui->edit_name && !ui->edit_name->isHidden()) {
        bool commit = e->type() == QEvent::FocusOut;
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            commit = key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        if (commit)
            commit_rename();
    }
    return base_wgt::eventFilter(obj, e);
}

void record_file_item::commit_rename() {
    ui->edit_name->hide();
    const QString text = ui->edit_name->text();
    if (text.isEmpty())
        return;
    // A name left as it was renames nothing: "rec" of rec.final.mp4 would
    // otherwise become rec.mp4.
    if (text != m_rename_start) {
        const QFileInfo info(m_path);
        const QString new_path =
            cfile::from_local8_encode(info.absolutePath() + "/" + text + "." + info.suffix());
        // The file goes first, then database, label and m_path: when the rename fails, all three
        // keep the old name.
        if (cfile::renames(m_path, new_path) != 0) {
            qDebug() << "file is open";
        } else {
            sqlite::instance()->update_media_path(m_path, new_path);
            show_name(text, info.suffix(), ui->edit_name->font(), renamed_width);
            m_path = new_path;
        }
    }
    // Comes last because the list answers by reading record_path(), which must already be the new
    // path; it is sent after a failed or unchanged rename too.
    emit sig_raname(true);
}

void record_file_item::enterEvent(QEvent* e) {
    if (!m_checked)
        setStyleSheet(look_hover);
    base_wgt::enterEvent(e);
}

void record_file_item::leaveEvent(QEvent* e) {
    if (!m_checked)
        setStyleSheet(look_normal);
    base_wgt::leaveEvent(e);
}

void record_file_item::mousePressEvent(QMouseEvent* e) {
    // Set by mouseDoubleClickEvent just before its base class handler, which calls this method
    // again; without the flag a double click would send sigclicked once more after dclicked.
    if (m_skip_press) {
        m_skip_press = false;
        return;
    }
    emit sigclicked(m_path);
    if (e->button() == Qt::RightButton)
        emit sig_popup_menu(e->localPos().toPoint());
    QWidget::mousePressEvent(e);
}

void record_file_item::mouseDoubleClickEvent(QMouseEvent* e) {
    emit dclicked(m_path);
    m_skip_press = true;
    QWidget::mouseDoubleClickEvent(e);
}
