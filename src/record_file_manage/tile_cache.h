#pragma once
// Library tiles of covers and pictures, kept small in the cache folder. A cover
// is a full frame (a 1080p PNG takes tens of milliseconds to decode) for a tile
// of 88 x 50: the library decodes each once, later openings read the tile. A
// tile is keyed by its source's path, size and modification time, so a changed
// source is decoded again; the newest tiles are kept, the rest pruned once a
// run. Any thread.

#include <QImage>
#include <QSize>
#include <QString>

class tile_cache {
public:
    // The stored tile of that size for source; null when there is none yet.
    static QImage load(const QString& source, QSize tile);
    // Keeps a tile made for source (written whole or not at all).
    static void store(const QString& source, QSize tile, const QImage& image);
    static QString folder();
    // Tiles kept; older ones go when a run first stores one.
    static constexpr int kept = 2000;

private:
    static QString file_for(const QString& source, QSize tile);
};
