#pragma once
// The trim and crop editor window. Least body: the window the library opens and
// its close signal, until the editor itself joins.

#include <QString>
#include <QWidget>

class record_crop : public QWidget {
    Q_OBJECT
public:
    record_crop(QString path, QWidget* parent = nullptr);

    QString path() const { return m_path; }

signals:
    void sig_close();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QString m_path;
};
