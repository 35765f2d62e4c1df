/*
 * Offers the region sizes in a frameless popup and reports the choice through one signal. All four
 * buttons share one slot, which tells them apart by object name, so renaming a button in the form
 * breaks its entry. The width is fitted to the text of the custom entry at each show and after a
 * language change.
 */
#include "select_dev_menu.h"

#include "ui_select_dev_menu.h"

#include <QEvent>
#include <QPainter>

select_dev_menu::select_dev_menu(QWidget* parent) : base_wgt(parent), ui(new Ui::select_dev_menuClass) {
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowFlag(Qt::NoDropShadowWindowHint);
    // Holds only until the first show, when fit_width() sets a fixed width of at least 94 in its
    // place.
    setMaximumWidth(78);
    for (QPushButton* b : {ui->btn_select, ui->btn_1280_720, ui->btn_854_480, ui->btn_640_480})
        connect(b, &QPushButton::clicked, this, &select_dev_menu::on_click_btn);
}

select_dev_menu::~select_dev_menu() {
    delete ui;
}

void select_dev_menu::on_click_btn() {
    // Qualified because plain hide() would emit this class's signal of that name. The popup goes
    // before the choice is announced.
    QWidget::hide();
    // sender() is null when the slot is called directly; the name is then empty and nothing is
    // emitted.
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == QLatin1String("btn_select"))
        emit sig_custom_select(false, 0, 0);
    else if (name == QLatin1String("btn_1280_720"))
        emit sig_custom_select(true, 1280, 720);
    else if (name == QLatin1String("btn_640_480"))
        emit sig_custom_select(true, 640, 480);
    else if (name == QLatin1String("btn_854_480"))
        emit sig_custom_select(true, 854, 480);
}

int select_dev_menu::select_text_width() const {
    return QFontMetrics(ui->btn_select->font()).horizontalAdvance(ui->btn_select->text());
}

void select_dev_menu::drawShadow(QPainter* p) {
    p->setPen(QColor(100, 100, 100, 120));
    p->drawRect(2, 2, width() - 4, height() - 4);
    p->setPen(QColor(100, 100, 100, 80));
    p->drawRoundedRect(1, 1, width() - 2, height() - 2, 1, 1);
}

bool select_dev_menu::eventFilter(QObject* obj, QEvent* e) {
    return base_wgt::eventFilter(obj, e);
}

void select_dev_menu::fit_width() {
    const int text_width = select_text_width();
    // A text 89 wide gives 94, one 90 wide gives 106.
    setFixedWidth(text_width < 90 ? 94 : text_width + 16);
}

void select_dev_menu::showEvent(QShowEvent* e) {
    fit_width();
    base_wgt::showEvent(e);
}

void select_dev_menu::hideEvent(QHideEvent* e) {
    base_wgt::hideEvent(e);
}

void select_dev_menu::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // As wide as when shown: never narrower than the fixed sizes need.
        fit_width();
    }
    base_wgt::changeEvent(e);
}
