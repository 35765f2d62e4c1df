#pragma once
// Text formatting: sizes, durations, safe names, paths, search and SQL text,
// elided labels, tooltip markup, quality words and country codes.

#include <QFont>
#include <QString>

#include "marlo_core_global.h"

MARLO_CORE_EXPORT QString format_size_string(qint64 size, bool dash_for_empty);
MARLO_CORE_EXPORT QString format_duration_string(int seconds);
MARLO_CORE_EXPORT QString format_duration_string_use_hms(int seconds);
MARLO_CORE_EXPORT int str_to_time(const QString& text);
MARLO_CORE_EXPORT QString format_path_name_string(const QString& name);
// File systems limit a name in bytes, not characters (ext4, tmpfs, btrfs, xfs).
constexpr int kFileNameMaxBytes = 255;
// stem + ending, the stem cut at a character boundary (a surrogate pair, a base
// with its combining marks, an emoji sequence stay whole) so that the whole name,
// as the file system stores it, takes at most max_bytes; control characters dropped.
MARLO_CORE_EXPORT QString fit_file_name(const QString& stem, const QString& ending,
                                        int max_bytes = kFileNameMaxBytes);
MARLO_CORE_EXPORT QString format_dir_path(const QString& path);
MARLO_CORE_EXPORT QString format_windows_dir_path(const QString& path);
MARLO_CORE_EXPORT QString file_seperator();
MARLO_CORE_EXPORT QString format_search_text(const QString& text);
MARLO_CORE_EXPORT QString format_sqlite_text(const QString& text);
// Main thread: these use the platform's font metrics.
MARLO_CORE_EXPORT QString format_elide_text(const QString& text, const QFont& font, int width);
MARLO_CORE_EXPORT QString format_middle_elide_text(const QString& text, const QFont& font, int width);
MARLO_CORE_EXPORT int format_text_width(const QString& text, const QFont& font);
MARLO_CORE_EXPORT QString format_tooltip_text(const QString& text);
MARLO_CORE_EXPORT QString tooltip_stylesheet();
MARLO_CORE_EXPORT int trans_quality_string_to_number(const QString& quality);
MARLO_CORE_EXPORT QString country_code();
MARLO_CORE_EXPORT QString country_all_code();
