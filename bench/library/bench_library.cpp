// Opens the library window over 10,000 library rows and shows its first page,
// as a user opening the library does. Goal: shown within 300 ms, the process
// under 150 MB.
//
//   bench_library [rows]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "cjson.h"
#include "record_file_list.h"
#include "record_file_manage.h"
#include "sqlite.h"

namespace {
long rss_kb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    QTemporaryDir tmp(QDir::tempPath() + "/bench-library-XXXXXX");
    sqlite* db = sqlite::instance();
    if (!db->connect_db(tmp.path() + "/record.db"))
        return 1;
    // Real covers for the first page's tiles, 1920x1080 as recordings make them.
    QImage cover(1920, 1080, QImage::Format_RGB32);
    cover.fill(Qt::darkCyan);
    const QString cover_path = tmp.path() + "/cover.png";
    cover.save(cover_path);
    QSqlDatabase::database().transaction();
    for (int i = 0; i < rows; ++i) {
        const QString file = tmp.path() + QString("/20260101_%1.mp4").arg(i, 6, 10, QChar('0'));
        const QJsonObject extend{{"cover", cover_path}, {"duration", i % 3600}, {"size", "12.3 MB"}, {"type", i % 3}};
        db->insert_media(file, cjson::json_to_string(extend));
    }
    QSqlDatabase::database().commit();
    const long before_kb = rss_kb();

    QElapsedTimer timer;
    timer.start();
    record_file_manage window;
    window.show();
    app.processEvents();
    const qint64 shown_ms = timer.elapsed();
    const int loaded = window.file_list()->findChild<QListWidget*>("all_list_wgt")->count();
    std::printf("rows %d, entries shown %d\n", rows, loaded);
    std::printf("library window opened and first page shown: %lld ms (goal <= 300)\n", shown_ms);
    std::printf("resident memory: %ld MB (before the window %ld MB; goal <= 150)\n", rss_kb() / 1024,
                before_kb / 1024);
    return 0;
}
