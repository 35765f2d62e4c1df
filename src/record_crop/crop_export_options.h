/*
 * Keeps the chosen folder and hands the results out by signals; its own code writes no file,
 * leaving the export to the receiver.
 */
#pragma once
// Asks for the name and the folder of an export and reports them.

#include <QString>

#include "basedialog.h"

namespace Ui {
class crop_export_optionsClass;
}

class crop_export_options : public BaseDialog {
    Q_OBJECT
public:
    explicit crop_export_options(QWidget* parent = nullptr);
    ~crop_export_options() override;

    void set_filename(const QString& name);
    void set_save_dir(const QString& dir);
    QString save_dir() const { return save_dir_path; }

signals:
    void sig_close();
    void sig_export_file(QString filename, QString path);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void choose_dir();

    Ui::crop_export_optionsClass* ui;
    // The full path, which the label may show shortened; empty until a folder is set.
    QString save_dir_path;
};
