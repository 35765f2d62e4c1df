#pragma once
// A translucent rounded panel with a running indicator, shown while something
// is submitted.

#include <QWidget>

namespace Ui {
class LoadingWd;
}
class StdLoading;

class LoadingWd : public QWidget {
    Q_OBJECT
public:
    explicit LoadingWd(QWidget* parent = nullptr);
    ~LoadingWd() override;

    StdLoading* indicator() const;
    QWidget* panel() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::LoadingWd* ui;
};
