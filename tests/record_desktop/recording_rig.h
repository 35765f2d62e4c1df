#pragma once
// What the tests that record through the screen page on the real engine share:
// a settings database and record folder in a temporary folder, the engine
// started, a long tone playing into the null sink, and the library row of a file.

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "cjson.h"
#include "obs_manage.h"
#include "record_config.h"
#include "sqlite.h"
#include "testkit/clipmaker.h"

namespace recording_rig {

// Call with QVERIFY-style failure: returns false when a step failed.
inline bool start(QTemporaryDir& dir, QProcess& tone) {
    if (!dir.isValid() || !sqlite::instance()->connect_db(dir.filePath("record.db")))
        return false;
    record_config* config = record_config::instance();
    config->read_db_settting();
    config->record_path = dir.filePath("rec");
    config->video_format = "MP4";
    config->video_quality = "720P";
    config->video_fps = "24";
    config->audi_sample_rate = "48000";
    config->record_is_beep = false;
    config->record_is_cutdown = false;
    config->record_end_open_view = false;
    obs_manage::instance()->init();
    if (!obs_manage::instance()->m_display_source)
        return false;
    return testkit::playTone(tone);
}

inline void stop(QProcess& tone) {
    tone.kill();
    tone.waitForFinished(3000);
    obs_manage::instance()->uninit();
}

// The library document of the row with that path; empty when there is none.
inline QJsonObject row_of(const QString& path) {
    QStringList paths, extends;
    sqlite::instance()->output_media_table(paths, extends);
    const int i = paths.lastIndexOf(path);
    return i < 0 ? QJsonObject() : cjson::string_to_json(extends.at(i));
}

}  // namespace recording_rig
