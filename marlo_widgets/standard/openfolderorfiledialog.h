#pragma once
// Export-finished notice offering to open the exported file or its folder.

#include "basedialog.h"

namespace Ui {
class OpenFolderOrFileDialog;
}

class MARLO_WIDGETS_EXPORT OpenFolderOrFileDialog : public BaseDialog {
    Q_OBJECT
public:
    OpenFolderOrFileDialog(const QString& filePath, QWidget* parent = nullptr);
    ~OpenFolderOrFileDialog() override;

    void setMessage(const QString& text);

public slots:
    void on_folderBtn_clicked();
    // Falls back to the folder when no program takes the file.
    void on_fileBtn_clicked();

private:
    Ui::OpenFolderOrFileDialog* ui = nullptr;
    QString m_filePath;
};
