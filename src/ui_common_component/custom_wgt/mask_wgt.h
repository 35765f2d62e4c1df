#pragma once

#include <QDialog>
#include <QStringList>

namespace Ui {
class MaskWidget;
}

// Dimming layer over a window's inner frame while one of its modal dialogs
// runs; it hides and comes back with the windows it is named after.
class mask_wgt : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names WRITE setNames)
public:
    mask_wgt(QStringList names, QWidget* main_widget, QWidget* parent = nullptr);
    explicit mask_wgt(QWidget* parent = nullptr);
    ~mask_wgt() override;

    // Shared hidden mask that its user moves between widgets.
    static mask_wgt* instance();

    void setMainWidget(QWidget* w);
    QStringList names() const;
    void setNames(const QStringList& names);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    Ui::MaskWidget* ui;
    QStringList m_names;
    static mask_wgt* s_instance;
};
