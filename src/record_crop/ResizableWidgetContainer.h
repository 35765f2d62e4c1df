#pragma once
// A transparent layer over the editor's preview holding the crop rectangle.

#include <QRect>
#include <QWidget>

class ResizableWidget;

class ResizableWidgetContainer : public QWidget {
    Q_OBJECT
public:
    explicit ResizableWidgetContainer(QWidget* parent = nullptr);

    void setResizeWidgetGeometry(const QRect& rect);
    QRect getResizeWidgetGeometry() const;
    ResizableWidget* rectangle() const { return m_rect; }

signals:
    void newGeometry(QRect rect);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    ResizableWidget* m_rect = nullptr;
};
