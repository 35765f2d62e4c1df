// Inserts 10,000 library rows one by one, as the producers do, then reads them
// back as the library window does: the whole table newest first, each
// description parsed. Goal: the read-back well under 100 ms.
//
//   bench_database [rows] [folder]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>

#include "cjson.h"
#include "sqlite.h"

// Fills a fresh database in a temporary folder through the shared sqlite object, then reads the
// whole table back five times and prints the quickest figures. Every read must return as many rows
// as were inserted, or the run ends with 1 and prints no timings. Missing the goal changes only
// the printed word; the exit code stays 0.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    QTemporaryDir tmp(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/bench-db-XXXXXX"
                               : QDir::tempPath() + "/bench-db-XXXXXX");
    const QString path = tmp.path() + "/record.db";
    sqlite* db = sqlite::instance();
    if (!db->connect_db(path)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rows; ++i) {
        // The number is padded to six digits, so row 42 becomes 20260101_000042.mp4 and every row
        // has a path of its own.
        const QString file = QString("/home/user/.config/Rekora/video/20260101_%1.mp4").arg(i, 6, 10, QChar('0'));
        const QJsonObject extend{{"cover", file + ".png"}, {"duration", i % 3600}, {"size", "12.3 MB"}, {"type", 0}};
        if (!db->insert_media(file, cjson::json_to_string(extend))) {
            std::fprintf(stderr, "insert %d failed\n", i);
            return 1;
        }
    }
    const qint64 insert_ms = timer.elapsed();

    const int runs = 5;
    // -1 stands for no run yet, so the first run always sets both figures.
    qint64 best_list = -1;
    qint64 best_full = -1;
    int kinds = 0;
    for (int run = 0; run < runs; ++run) {
        QStringList paths, extends;
        timer.restart();
        db->output_media_table(paths, extends);
        const qint64 list_ms = timer.elapsed();
        // Counted afresh in each run, because the check below compares it with the rows of a
        // single read.
        kinds = 0;
        for (const QString& text : extends)
            kinds += cjson::string_to_json(text).value("type").toInt() == 0;
        // The timer was not restarted after the read, so this figure includes it: 30 ms of reading
        // and 25 ms of parsing give 55.
        const qint64 full_ms = timer.elapsed();
        if (paths.size() != rows || kinds != rows) {
            std::fprintf(stderr, "read %d rows, %d videos\n", int(paths.size()), kinds);
            return 1;
        }
        // The two minimums are kept apart and may come from different runs.
        if (best_list < 0 || list_ms < best_list)
            best_list = list_ms;
        if (best_full < 0 || full_ms < best_full)
            best_full = full_ms;
    }

    std::printf("rows                      %d\n", rows);
    std::printf("insert, one by one        %lld ms (%.3f ms per row)\n", static_cast<long long>(insert_ms),
                double(insert_ms) / rows);
    std::printf("read table (best of %d)    %lld ms\n", runs, static_cast<long long>(best_list));
    std::printf("read and parse (best of %d) %lld ms  goal < 100 ms: %s\n", runs, static_cast<long long>(best_full),
                best_full < 100 ? "met" : "missed");
    return 0;
}
