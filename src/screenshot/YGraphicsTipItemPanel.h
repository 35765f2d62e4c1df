#pragma once
// The disc of a numbered badge with its running number. The number comes from
// a process-wide counter that each badge takes on creation and gives back on
// destruction; clear-all resets it.

#include <QColor>
#include <QFrame>

namespace Y_Image_Drawer_GUI {

class YGraphicsTipItemPanel : public QFrame {
    Q_OBJECT
public:
    YGraphicsTipItemPanel(QColor color, int size);
    ~YGraphicsTipItemPanel() override;

    // The badge font's family, with the families that stand in for it here.
    static QString number_font_family();

    static int count;
    QColor m_color{"#F14B48"};
    int m_font_size = 18;
    int m_number = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace Y_Image_Drawer_GUI
