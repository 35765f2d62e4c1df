#pragma once
// TIFF and BMP pictures reach the player as PNG: photo.tiff plays as
// photo.png beside it. A PNG of that name that is not our conversion of the
// same picture (the user's own photo.png) is never written over; the next free
// name is taken instead (photo_1.png, ...). Conversions carry in PNG text
// chunks their source, the source's size and time when converted, and a digest
// of their own pixels: a later play reuses a conversion while its source is
// unchanged and makes it again in place when the source changed. A PNG whose
// pixels no longer match its digest (the user edited it) is the user's. Where
// the source's folder cannot be written, the PNG goes to the cache folder,
// which is emptied at exit, and its conversion is removed when its library
// entry is deleted.
// Main thread only.

#include <QString>

class picture_conversion {
public:
    // The file the player should open for path: path itself unless it is a
    // TIFF or BMP. For a picture that cannot be read no PNG is written and the
    // name it would have had is returned.
    static QString playable_path(const QString& path);
    // The library entry of source is gone: its PNG in the cache goes too.
    static void forget(const QString& source);
    // Where conversions go when the source's folder cannot be written.
    static QString cache_folder();
    // Removes everything the cache folder holds.
    static void clear_cache();

private:
    // Made by us from source as it is now (read from the PNG's text chunks only).
    static bool is_current(const QString& png, const QString& source);
    // Made by us from source and unchanged since (its pixels are decoded).
    static bool is_ours(const QString& png, const QString& source);
    static bool write(const QString& source, const QString& png);
};
