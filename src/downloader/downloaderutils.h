#pragma once
// Small free functions of the stream-download section.

#include <QString>

namespace DownloaderUtils {
// The user's writable Movies folder, without a trailing "/".
QString default_movies_location();
QString default_pictures_location();
// Whether the address holds the short-video site's domain (case-sensitive).
bool is_tiktol_url(const QString& url);
}  // namespace DownloaderUtils
