/*
 * Builds a pixelated pixmap from its own copy of the source image.
 */
#include "YGraphicsMosaicItem.h"

#include <QPixmap>

namespace Y_Image_Drawer_GUI {

YGraphicsMosaicItem::YGraphicsMosaicItem(const QImage& source) : m_source_image(source) {
    m_item_type = 8;
    makeMosaic();
}

void YGraphicsMosaicItem::makeMosaic() {
    // Keeps the modulo below from dividing by zero.
    const int cell = qMax(1, m_cell_size);
    m_mosaic_image = QImage(m_source_image.size(), QImage::Format_ARGB32);
    // With cell 3, pixel (7, 4) takes the colour of (6, 3), as 7 - 1 = 6 and 4 - 1 = 3.
    for (int x = 0; x < m_source_image.width(); ++x)
        for (int y = 0; y < m_source_image.height(); ++y)
            m_mosaic_image.setPixel(x, y, m_source_image.pixel(x - x % cell, y - y % cell));
    setPixmap(QPixmap::fromImage(m_mosaic_image));
}

}  // namespace Y_Image_Drawer_GUI
