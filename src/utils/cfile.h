#pragma once
// File and folder operations, the record folder, size texts, media kinds, the
// start sound and countdown, and zip unpacking. All static; the file and folder
// operations are safe on pool threads, the rest belong to the main thread.

#include <QImage>
#include <QString>
#include <functional>
#include <string>

class QImage;

class cfile {
public:
    cfile() = delete;

    static bool remove_file_dir(const QString& path);
    static bool is_exist_file(const QString& path);
    static bool is_exist_floder(const QString& path);
    static bool create_file(const QString& path);
    static bool create_floder(const QString& path);
    static int set_os_start_up(bool on, const QString& unused = QString());
    static void open_url(const QString& url, int delay_ms = 0);
    // 0 renamed, -1 no such file, -2 refused.
    static int renames(const QString& old_path, const QString& new_path);
    static int remove(const QString& path);
    static QString from_local8_encode(const QString& text);
    // Saves the media's first frame as its cover, whole or not at all; returns that frame (null when
    // none was saved: nothing of it is at image_path, and what was there before stays).
    static QImage get_background_cover(const QString& media_path, const QString& image_path);
    static void get_file_size(const QString& path, QString& size_text);
    static void get_media_info(const QString& path, QString& size_text, int& duration);
    static bool contains_url(const QString& text);
    static void play_music(const QString& path);
    static void open_record_animation_and_music();
    // The countdown window the pre-recording step runs (the recording pages install it).
    static void set_countdown(std::function<void()> run);
    // True only when the record folder cannot be written and the default one
    // stands in for it (in memory: the setting keeps the user's folder).
    static bool create_record_folder();
    // Told, with the folder that failed and the one used instead, when a stand-in starts.
    static void set_record_folder_notice(std::function<void(const QString& wanted, const QString& used)> notice);
    // 0 video, 1 audio, 2 picture.
    static int get_media_type(const QString& path);
    static QString get_media_suffix(const QString& path);
    static QString default_record_path();
    // Paths in UTF-8; a null password opens entries without one.
    static bool unzip_dir(const std::string& archive, const std::string& target, const char* password);
    static bool is_process_running(int pid);

    // The size text of a byte count ("1.5 MB", "1023 bytes").
    static QString size_text(qint64 bytes);

private:
    static void update_login_item(bool on);
    static int read_media_duration(const QString& path);
    static bool read_first_frame(const QString& path, QImage& frame);
    static void run_countdown();
};
