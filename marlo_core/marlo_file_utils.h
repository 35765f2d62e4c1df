/*
 * Declares the library's helper functions, grouped by subject. Results come back as values or
 * through reference and pointer arguments; the int functions return 0 for success and -1 for
 * failure, and accept a null output pointer when only the check matters. The pixmap, clipboard and
 * font functions need a QGuiApplication to exist.
 */
#pragma once
// File, media, image and web-address functions. Failures come back only through
// the result (false, -1, empty text, empty size); nothing throws.

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "marlo_core_global.h"

// Files and folders
MARLO_CORE_EXPORT QString generate_not_duplication_filename(const QString& path);
MARLO_CORE_EXPORT QString md5(const QString& text);
MARLO_CORE_EXPORT QString md5_file(const QString& path);
MARLO_CORE_EXPORT QString file_dir(const QString& path);
// True for a folder as well as a file.
MARLO_CORE_EXPORT bool file_exists(const QString& path);
MARLO_CORE_EXPORT bool dir_exists(const QString& path);
MARLO_CORE_EXPORT QString check_and_makedir(const QString& path);
// The two parts are joined as they stand, so one must bring the slash: "/a" and "b" make "/ab".
MARLO_CORE_EXPORT QString check_and_makedir_with_subdir(const QString& path, const QString& sub_path);
MARLO_CORE_EXPORT QString system_picture_path();
MARLO_CORE_EXPORT int file_text(const QString& path, QString* text);
MARLO_CORE_EXPORT bool check_disk_has_free_space(const QString& path);
MARLO_CORE_EXPORT void open_url(const QString& url);
MARLO_CORE_EXPORT void open_file_folder(const QString& folder);
MARLO_CORE_EXPORT bool open_file(const QString& path);
MARLO_CORE_EXPORT void open_file_folder_and_select_file(const QString& path);

// Media types
MARLO_CORE_EXPORT bool is_png_file(const QString& path);
MARLO_CORE_EXPORT bool is_image_file(const QString& path);
MARLO_CORE_EXPORT QString get_image_suffix(const QString& path);
MARLO_CORE_EXPORT bool is_video_file(const QString& path);
// Goes by the suffix alone and never opens the file.
MARLO_CORE_EXPORT bool is_supported_image_file(const QString& path);
MARLO_CORE_EXPORT bool is_supported_video_file(const QString& path);

// Images
MARLO_CORE_EXPORT bool image_from_file(QImage& image, const QString& path, const QSize& limit);
// QPixmap is meant for the GUI thread; image_from_file suits worker threads.
MARLO_CORE_EXPORT bool pixmap_from_file(QPixmap& pixmap, const QString& path, const QSize& limit);
MARLO_CORE_EXPORT QSize image_size(const QString& path);
// bytes must point to at least four readable bytes.
MARLO_CORE_EXPORT quint32 get_unsigned_int(const unsigned char* bytes);
MARLO_CORE_EXPORT bool GetPngWH(const QString& path, QSize& size);

// Web addresses and network
MARLO_CORE_EXPORT bool is_url(const QString& text);
// Tests only the start of the text, without trimming it.
MARLO_CORE_EXPORT bool contains_url(const QString& text);
MARLO_CORE_EXPORT bool is_instagram_url(const QString& text);
MARLO_CORE_EXPORT QString favicon_url(const QString& url);
// credentials come back as "user:password", or empty when the proxy has none.
MARLO_CORE_EXPORT bool system_proxy_server(QString& server, QString& credentials);
MARLO_CORE_EXPORT bool use_system_proxy_server();

// JSON, clipboard and fonts
MARLO_CORE_EXPORT int parse_json(const QString& text, QJsonObject* object);
MARLO_CORE_EXPORT int parse_json_array(const QString& text, QJsonArray* array);
MARLO_CORE_EXPORT QString clipboard_text();
MARLO_CORE_EXPORT void clipboard_set_text(const QString& text);
MARLO_CORE_EXPORT QString loadFontFamilyFromFiles(const QString& path);
