// What the check of record.db at start costs on a sound file: connect_db
// (which reads every page once, PRAGMA quick_check, on the main thread up to
// 4 MiB, beside the start-up above) against the open and first read it made
// before the check, for libraries of several sizes, file in the page cache as
// at a usual start; and the check alone. Goal: a few ms on the main thread.
//
//   bench_storage_open [folder]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "sqlite.h"

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The open and first read as they were before the check, or (check) the check alone.
double plain_open_ms(const QString& path, bool check = false) {
    QElapsedTimer t;
    t.start();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plain");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(check ? "PRAGMA quick_check" : "SELECT name FROM sqlite_master WHERE type='table'");
        while (q.next()) {
        }
    }
    QSqlDatabase::removeDatabase("plain");
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/bench-open-XXXXXX"
                               : QDir::tempPath() + "/bench-open-XXXXXX");
    sqlite* db = sqlite::instance();
    std::printf("%8s %9s %12s %12s %10s %12s\n", "rows", "file KiB", "connect ms", "before ms", "added ms",
                "check ms");
    for (int rows : {100, 1000, 3000, 10000, 50000}) {
        const QString path = tmp.path() + QString("/record-%1.db").arg(rows);
        db->connect_db(path);
        {
            QSqlDatabase conn = QSqlDatabase::database("record_database");
            conn.transaction();
            QSqlQuery q(conn);
            q.prepare("INSERT INTO MEDIA (PATH, EXTEND) VALUES (?, ?)");
            for (int i = 0; i < rows; ++i) {
                q.addBindValue(QString("/home/user/Videos/Rekora/video/Recording 2026-12-28 %1.mp4").arg(i, 6, 10, QChar('0')));
                q.addBindValue(QString(R"({"cover": "/home/user/Videos/Rekora/cover/%1.png", "duration": "00:03:12", )"
                                       R"("resolution": "1920x1080", "size": "48.2 MB", "type": %2})")
                                   .arg(i)
                                   .arg(i % 3));
                q.exec();
            }
            conn.commit();
        }
        db->connect_db(tmp.path() + "/other.db");
        std::vector<double> connect, before, check;
        for (int run = 0; run < 9; ++run) {
            QElapsedTimer t;
            t.start();
            db->connect_db(path);
            connect.push_back(t.nsecsElapsed() / 1e6);
            db->connect_db(tmp.path() + "/other.db");
            before.push_back(plain_open_ms(path));
            check.push_back(plain_open_ms(path, true));
        }
        const double c = median(connect), b = median(before);
        std::printf("%8d %9lld %12.2f %12.2f %10.2f %12.2f\n", rows, QFileInfo(path).size() / 1024, c, b, c - b,
                    median(check));
        // The check beside the start-up of the run before is done before the next file is made.
        QThreadPool::globalInstance()->waitForDone();
    }
    return 0;
}
