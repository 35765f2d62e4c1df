#include "mouse_setting.h"

#include <QColorDialog>
#include <QRegularExpressionValidator>

#include "mouse_shape.h"
#include "record_config.h"
#include "ui_mouse_setting.h"

namespace {

const char* const color_property = "color";
const QString custom_picture_style = QStringLiteral(
    "QPushButton{border-image:url(:/image/download/icon_btn_point.png)}"
    "QPushButton:hover{border-image:url(:/image/download/icon_btn_point_p.png)}");

QString preset_style(const QString& colour, const QString& border) {
    QColor faded(colour);
    faded.setAlphaF(0.3);
    return QStringLiteral("QPushButton{background:%1;border:2px solid %2;border-radius:2px;}"
                          "QPushButton:checked{border:2px solid #FF7D38;}"
                          "QPushButton:disabled{background:%3;border:2px solid #D9D9D9;}")
        .arg(colour, border, faded.name(QColor::HexArgb));
}

QString custom_colour_style(const QString& colour) {
    return QStringLiteral("QPushButton{background:%1;border-radius:2px;border:2px solid #D9D9D9;}"
                          "QPushButton:checked{border:2px solid #FF7D38;}")
        .arg(colour);
}

QString& row_setting(int row) {
    record_config* config = record_config::instance();
    switch (row) {
    case 0: return config->mouse_area_color;
    case 1: return config->mouse_click_left_animation_color;
    default: return config->mouse_click_right_animation_color;
    }
}

void save() { record_config::instance()->write_db_setting(); }

}  // namespace

mouse_setting::mouse_setting(QWidget* parent) : QWidget(parent), m_ui(new Ui::mouse_settingClass) {
    m_ui->setupUi(this);
    setStyleSheet(QStringLiteral(
        "QCheckBox{font-family:Poppins;font-size:14px;color:#5C5C5C;spacing:8px;}"
        "QCheckBox:disabled{color:#D9D9D9;}"
        "QCheckBox::indicator{width:16px;height:16px;}"
        "QCheckBox::indicator:checked{image:url(:/image/icon_check.png);}"
        "QCheckBox::indicator:unchecked{image:url(:/image/icon_uncheck.png);}"
        "QLabel:disabled{color:#D9D9D9;}"));
    m_ui->mouse_area_slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal{height:4px;border-radius:2px;background:#E5E5E5;}"
        "QSlider::sub-page:horizontal{height:4px;border-radius:2px;background:#FF7D38;}"
        "QSlider::sub-page:horizontal:disabled{background:#D9D9D9;}"
        "QSlider::handle:horizontal{width:10px;margin:-3px 0;border-radius:5px;background:#FFFFFF;"
        "border:2px solid #FF7D38;}"
        "QSlider::handle:horizontal:disabled{border:2px solid #D9D9D9;}"));

    // 1. The keystroke option is not offered.
    m_ui->check_capture_keyword->hide();
    m_ui->mouse_area_edit->setAttribute(Qt::WA_MacShowFocusRect, false);

    // 2. Preset colours; the first red of the left row has a red border.
    const struct {
        QPushButton* button;
        const char* colour;
    } presets[] = {
        {m_ui->brn_area_red, "#F64848"},   {m_ui->brn_area_blue, "#008CFF"},  {m_ui->brn_area_yellow, "#FBC02D"},
        {m_ui->btn_left_red, "#F64848"},   {m_ui->btn_left_blue, "#008CFF"},  {m_ui->btn_left_yellow, "#FBC02D"},
        {m_ui->btn_right_yellow, "#FBC02D"}, {m_ui->btn_right_red, "#F64848"}, {m_ui->btn_right_blue, "#008CFF"},
    };
    for (const auto& p : presets) {
        p.button->setProperty(color_property, QString::fromLatin1(p.colour));
        p.button->setStyleSheet(
            preset_style(p.colour, p.button == m_ui->btn_left_red ? QStringLiteral("#F64848") : QStringLiteral("#D9D9D9")));
    }
    for (QPushButton* custom : {m_ui->brn_area_custom, m_ui->btn_left_custom, m_ui->btn_right_custom})
        custom->setStyleSheet(custom_picture_style);

    // 3. Only a whole number from 36 to 70 can be typed.
    m_ui->mouse_area_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("^(3[6-9]|[4-6][0-9]|70)$"), m_ui->mouse_area_edit));

    // 4. The rows, custom button last.
    m_rows[area_row] = {m_ui->brn_area_red, m_ui->brn_area_blue, m_ui->brn_area_yellow, m_ui->brn_area_custom};
    m_rows[left_row] = {m_ui->btn_left_red, m_ui->btn_left_blue, m_ui->btn_left_yellow, m_ui->btn_left_custom};
    m_rows[right_row] = {m_ui->btn_right_yellow, m_ui->btn_right_red, m_ui->btn_right_blue, m_ui->btn_right_custom};

    // 5. A custom button runs its row's click handler first, then the colour dialog.
    for (int r = area_row; r <= right_row; ++r) {
        const auto row = row_kind(r);
        for (QPushButton* b : m_rows[r]) connect(b, &QPushButton::clicked, this, [this, row, b] { on_row_clicked(row, b); });
        connect(m_rows[r].last(), &QPushButton::clicked, this, [this, row] { on_custom_color(row); });
    }
    connect(m_ui->check_is_mouse, &QCheckBox::stateChanged, this, &mouse_setting::on_show_mouse);
    connect(m_ui->check_mouse_area, &QCheckBox::stateChanged, this, &mouse_setting::on_show_area);
    connect(m_ui->check_mouse_animation, &QCheckBox::stateChanged, this, &mouse_setting::on_click_animation);
    connect(m_ui->mouse_area_slider, &QSlider::valueChanged, this, &mouse_setting::on_size_slider);
    connect(m_ui->mouse_area_edit, &QLineEdit::textChanged, this, &mouse_setting::on_size_text);
    connect(m_ui->check_capture_keyword, &QCheckBox::stateChanged, this, [](int state) {
        record_config::instance()->capture_keyword = state == Qt::Checked;
        save();
    });
}

mouse_setting::~mouse_setting() { delete m_ui; }

void mouse_setting::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void mouse_setting::store_color(row_kind row, const QString& colour) {
    row_setting(row) = colour;
    save();
}

void mouse_setting::on_row_clicked(row_kind row, QPushButton* button) {
    button->setChecked(false);
    const QString colour = button->property(color_property).toString();
    set_checked_button_color(m_rows[row], colour);
    if (!colour.isEmpty()) store_color(row, colour);
}

void mouse_setting::on_custom_color(row_kind row) {
    const QColor chosen = QColorDialog::getColor(Qt::white, parentWidget(), QCoreApplication::translate("mouse_settingClass", "Choose Color"));
    if (!chosen.isValid()) return;
    const QString name = chosen.name();
    set_checked_button_color(m_rows[row], name);
    store_color(row, name);
}

void mouse_setting::set_checked_button_color(const QList<QPushButton*>& row, QString colour) {
    if (colour.isEmpty() || row.isEmpty()) return;
    bool matched = false;
    for (QPushButton* b : row) {
        const QString own = b->property(color_property).toString();
        b->setChecked(own == colour);
        if (!own.isEmpty() && own == colour) matched = true;
    }
    QPushButton* custom = row.last();
    if (matched) {
        custom->setStyleSheet(custom_picture_style);
        custom->setChecked(false);
    } else {
        custom->setStyleSheet(custom_colour_style(colour));
        custom->setChecked(true);
    }
    if (row.first() == m_rows[area_row].first())
        m_ui->label_background->setStyleSheet(
            QStringLiteral("border-radius:%1px;background:%2;").arg(m_ui->label_background->width() / 2).arg(colour));
}

void mouse_setting::on_show_mouse(int state) {
    const bool on = state == Qt::Checked;
    for (QWidget* w : {static_cast<QWidget*>(m_ui->check_mouse_area), static_cast<QWidget*>(m_ui->check_mouse_animation),
                       m_ui->widget_4, m_ui->widget_5, m_ui->widget_7})
        w->setEnabled(on);
    if (on) {
        if (!m_ui->check_mouse_area->isChecked()) {
            m_ui->widget_4->setEnabled(false);
            m_ui->widget_5->setEnabled(false);
        }
        if (!m_ui->check_mouse_animation->isChecked()) m_ui->widget_7->setEnabled(false);
    }
    record_config::instance()->mouse_is_show = on;
    save();
}

void mouse_setting::on_show_area(int state) {
    const bool on = state == Qt::Checked;
    m_ui->widget_4->setEnabled(on);
    m_ui->widget_5->setEnabled(on);
    record_config::instance()->mouse_is_show_area = on;
    save();
}

void mouse_setting::on_click_animation(int state) {
    const bool on = state == Qt::Checked;
    m_ui->widget_7->setEnabled(on);
    record_config::instance()->mouse_click_animation = on;
    save();
}

void mouse_setting::on_size_slider(int value) {
    const int size = value + min_size;
    QLabel* circle = m_ui->label_background;
    circle->setFixedSize(size, size);
    circle->setStyleSheet(circle->styleSheet() + QStringLiteral("border-radius:%1px;").arg(value / 2 + 18));
    const QRect preview = m_ui->preview_widget->geometry();
    circle->move(preview.left() + preview.width() / 2 - size / 2, preview.top() + preview.height() / 2 - size / 2);
    record_config::instance()->mouse_area_size = size;
    save();
    const QSignalBlocker block(m_ui->mouse_area_edit);
    m_ui->mouse_area_edit->setText(QString::number(size));
}

void mouse_setting::on_size_text(const QString& text) {
    m_ui->mouse_area_slider->setValue(text.toInt() - min_size);
}

void mouse_setting::reset_setting() {
    record_config* config = record_config::instance();
    m_ui->check_mouse_area->setChecked(config->mouse_is_show_area);
    m_ui->check_mouse_animation->setChecked(config->mouse_click_animation);
    m_ui->check_is_mouse->setChecked(config->mouse_is_show);
    m_ui->check_capture_keyword->setChecked(config->capture_keyword);
    set_checked_button_color(m_rows[area_row], config->mouse_area_color);
    set_checked_button_color(m_rows[left_row], config->mouse_click_left_animation_color);
    set_checked_button_color(m_rows[right_row], config->mouse_click_right_animation_color);
    m_ui->mouse_area_edit->setText(QString::number(config->mouse_area_size));
    m_ui->mouse_area_slider->setValue(config->mouse_area_size - min_size);
}

void mouse_setting::start_mouse_animation() {
    record_config* config = record_config::instance();
    if (!config->mouse_is_show) return;
    mouse_shape* shape = mouse_shape::instance();
    shape->visible_custor_background(config->mouse_is_show_area);
    shape->set_cursor_background_color(QColor(config->mouse_area_color));
    shape->set_cursor_background_radius(config->mouse_area_size);
    shape->set_water_animation_color(QColor(config->mouse_click_left_animation_color),
                                     QColor(config->mouse_click_right_animation_color));
    shape->set_water_animation_radius(config->mouse_area_size);
    shape->listen_mouse_global_pos();
}

void mouse_setting::close_mouse_animation() {
    mouse_shape* shape = mouse_shape::instance();
    shape->visible_custor_background(false);
    shape->unlisten_mouse_global_pos();
}
