#pragma once
// The stream-download page: paste addresses, pick format and quality, see the
// folder and press record; the tab header switches to the active and finished
// lists, the help button opens the guide.

#include <QWidget>

namespace Ui {
class download_frameClass;
}
class download_tab_widget;

class download_frame : public QWidget {
    Q_OBJECT
public:
    explicit download_frame(QWidget* parent = nullptr);
    ~download_frame() override;

    // Shows the guide once, the first time only.
    void first_show_download_tip_widget();
    download_tab_widget* tabHeader() const { return m_tab; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

public slots:
    void on_check_tab(int tab);
    void on_clipboard_change(QString clipboard);
    void on_url_edit_change();
    void on_download_clicked();
    void on_download_format_change(QString format);
    void on_delete_downloading_list();
    void on_enable_delete_btn(bool enable);
    void on_click_save_path();
    void on_storage_path_changed(QString path);
    void on_show_guid_widget();

private:
    void initUI();
    void fillQuality(const QString& formatText);
    void showRecordPath();

    Ui::download_frameClass* ui;
    download_tab_widget* m_tab = nullptr;
};
