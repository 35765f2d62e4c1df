/*
 * Looks up the platform's media folders and tests addresses for one site's domain.
 */
#include "downloaderutils.h"

#include <QStandardPaths>

#include "downloader_settings.h"

namespace DownloaderUtils {

QString default_movies_location() {
    QString p = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // Stops at one character, so that a bare "/" is not emptied.
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    return p;
}

QString default_pictures_location() { return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation); }

bool is_tiktol_url(const QString& url) { return url.contains(QLatin1String(REKORA_DL_SHORT_VIDEO_DOMAIN)); }

}  // namespace DownloaderUtils
