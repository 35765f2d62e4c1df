/*
 * Puts a real annotation layer on screen and turns hover and drag calls into mouse events on its
 * drawing viewport. The constructor waits for the layer to become active before it picks the tool,
 * so every gesture comes after that. Results are read back from the layer's item list and scene
 * properties.
 */
#pragma once
// A shown annotation layer on a 400 x 300 area, driven by mouse events sent
// straight to its drawing view (scene coordinates equal view coordinates).

#include <QGraphicsView>
#include <QtTest>

#include "../custom_wgt/mouse_helpers.h"
#include "YGraphicsItem.h"
#include "YImageDrawer.h"

struct drawer_fixture {
    YImageDrawer layer{nullptr, false};

    explicit drawer_fixture(shape_option tool = shape_rect, int size = 3, QColor color = QColor("#F14B48")) {
        layer.setGeometry_(QRect(0, 0, 400, 300));
        layer.show();
        layer.activateWindow();
        if (!QTest::qWaitForWindowActive(&layer))
            qWarning("the layer did not become active");
        layer.setDarwShapeOption(tool, color, size);
    }
    QWidget* view() const { return layer.draw_view()->viewport(); }

    void hover(QPoint p) { mouse::move(view(), p); }
    void drag(QPoint from, QPoint to, int steps = 4) {
        mouse::press(view(), from);
        // Multiplies before dividing: 10 to 30 in 4 steps visits 15, 20, 25 and exactly 30.
        for (int i = 1; i <= steps; ++i)
            mouse::move(view(), from + (to - from) * i / steps, Qt::LeftButton);
        mouse::release(view(), to);
    }
    template <typename T>
    T* last() const {
        return layer.item_list().isEmpty() ? nullptr : dynamic_cast<T*>(layer.item_list().last());
    }
    bool flag(const char* name) const { return layer.scene()->property(name).toBool(); }
};
