#pragma once
// The stream-download section's own static helpers: time texts, free file
// names, file and folder chores, rounded pictures, a button style and usage
// events about imported and exported files.

#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;
class QImage;

class converter {
public:
    converter() = delete;

    static QString milliseconds_to_hhmmsszzz(qint64 ms);
    static QString seconds_to_hhmmss(qint64 seconds);
    static qint64 hhmmss_to_seconds(const QString& text);
    static qint64 hhmmss_to_miniseconds(const QString& text);
    // An absolute path in the same folder that names no existing file: "a(1).mp4", "a(2).mp4"...,
    // cut to the file system's limit for a name.
    static QString generate_not_duplication_filename(const QString& path);
    static void open_file_folder_and_select_file(const QString& path);
    static QSize image_size(const QString& path);
    // Removes files older than 90 days with the suffix (or none) under folder.
    static bool find_file_for_delete(const QString& folder, const QString& suffix);
    // True when a warning was shown because the path's folder is not writable.
    static bool warn_if_not_writable(const QString& path, QWidget* parent, const QString& title);
    static bool is_directory_empty(const QString& folder);
    static QImage make_thumbnail(const QString& path, int width, int height);
    static QPixmap get_round_rect_pixmap(QPixmap pixmap, const QSize& size, int radius);
    static QString toolbutton_stylesheet();
    static void ga_send_event_import_file_suffix(const QString& suffix);
    static void ga_send_event_export_file_suffix(const QString& suffix);
    static void ga_send_event_import_file_size(qint64 size);
    static void ga_send_event_import_file_resolution(int width, int height);
    static void ga_send_event_import_gif_file_resolution(int width, int height);
    static void ga_send_event_export_file_resolution(int width, int height);

    // The event name each usage-event operation sends (empty: none).
    static QString import_file_suffix_event(const QString& suffix);
    static QString export_file_suffix_event(const QString& suffix);
    static QString import_file_size_event(qint64 size);
    static QString resolution_event(const QString& prefix, const QString& fallback, int width, int height);
};
