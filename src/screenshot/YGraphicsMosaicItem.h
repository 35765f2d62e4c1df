#pragma once
// A pixelated copy of a picture: each cell takes the colour of its top-left
// pixel. The layer keeps a place for one; no tool creates it yet.

#include <QGraphicsPixmapItem>
#include <QImage>

#include "YGraphicsItem.h"

namespace Y_Image_Drawer_GUI {

class YGraphicsMosaicItem : public QGraphicsPixmapItem, public YGraphicsItem {
public:
    explicit YGraphicsMosaicItem(const QImage& source);

    void makeMosaic();

    QImage m_source_image;
    QImage m_mosaic_image;
    int m_mosaic_size = 1;
    int m_cell_size = 3;
};

}  // namespace Y_Image_Drawer_GUI
