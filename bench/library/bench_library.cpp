// Opens the library window over a large library and shows its first page, as
// a user opening the library does: the first opening of the process, then
// further rounds (each a new window, as the program makes one per opening),
// each timed from its making to its first paint.
// The database is filled in one transaction; the first page's covers are
// distinct 1920x1080 pictures with content, saved with their tiles as
// recordings make them.
// Goal: first page of 10,000 rows within 150 ms, of 100,000 within 300 ms,
// the process under 150 MB.
//
//   bench_library [rows] [rounds]

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "cjson.h"
#include "record_file_item.h"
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

// A frame of a desktop: gradients, windows and text, so that it compresses
// as a screen does rather than as a flat colour.
QImage make_cover(const QString& path, int seed) {
    QImage cover(1920, 1080, QImage::Format_RGB32);
    QPainter p(&cover);
    QLinearGradient sky(0, 0, 1920, 1080);
    sky.setColorAt(0, QColor::fromHsv(seed * 40 % 360, 120, 200));
    sky.setColorAt(1, QColor::fromHsv((seed * 40 + 120) % 360, 160, 90));
    p.fillRect(cover.rect(), sky);
    QRandomGenerator random(quint32(seed) + 1);
    for (int w = 0; w < 12; ++w) {
        const QRect r(random.bounded(1500), random.bounded(800), 200 + random.bounded(700), 150 + random.bounded(500));
        p.fillRect(r, QColor::fromHsv(random.bounded(360), 40, 230));
        p.setPen(Qt::black);
        for (int line = 0; line < r.height() / 18; ++line)
            p.drawText(r.x() + 10, r.y() + 20 + line * 18, QString("window %1 line %2 of some text").arg(w).arg(line));
    }
    p.end();
    cover.save(path);
    return cover;
}

qint64 median(QVector<qint64> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

// Sees the first paint of a window or of anything in it.
struct first_paint : QObject {
    explicit first_paint(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window)
            seen = true;
        return false;
    }
    bool seen = false;

private:
    QWidget* m_window;
};

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}
}  // namespace

int main(int argc, char* argv[]) {
    // As the program runs: windows without a GL picture draw no GL.
    QApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);  // the list logs the rows it loads
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    QTemporaryDir tmp(QDir::tempPath() + "/bench-library-XXXXXX");
    sqlite* db = sqlite::instance();
    if (!db->connect_db(tmp.path() + "/record.db"))
        return 1;
    QStringList covers;
    for (int c = 0; c < 8; ++c) {
        covers << tmp.path() + QString("/cover%1.png").arg(c);
        // With the tile a recording's stop keeps beside its cover.
        record_file_item::keep_tile_of(covers.last(), make_cover(covers.last(), c));
    }
    QElapsedTimer fill;
    fill.start();
    QSqlDatabase connection = QSqlDatabase::database("record_database");
    connection.transaction();
    for (int i = 0; i < rows; ++i) {
        const QString file = tmp.path() + QString("/20260101_%1.mp4").arg(i, 6, 10, QChar('0'));
        const int type = i % 3;
        QJsonObject extend{{"duration", i % 3600}, {"size", "12.3 MB"}, {"type", type}};
        if (type == 0)
            extend["cover"] = covers.at(i % covers.size());
        // Pictures show themselves: point them at a cover too.
        db->insert_media(type == 2 ? covers.at(i % covers.size()) : file, cjson::json_to_string(extend));
    }
    connection.commit();
    const long before_kb = rss_kb();
    std::printf("rows %d filled in %lld ms (one transaction)\n", rows, fill.elapsed());

    QVector<qint64> times;
    long after_kb = 0;
    int loaded = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto* window = new record_file_manage;
        window->show();
        // Until the window's first paint is done (a paint is handled whole within one pass).
        first_paint paint(window);
        while (!paint.seen && timer.elapsed() < 10000)
            app.processEvents(QEventLoop::WaitForMoreEvents, 5);
        times << (paint.seen ? timer.elapsed() : -1);
        loaded = window->file_list()->findChild<QListWidget*>("all_list_wgt")->count();
        after_kb = qMax(after_kb, rss_kb());
        delete window;
        app.processEvents();
    }
    const qint64 goal = rows > 10000 ? 300 : 150;
    std::printf("entries on the first page: %d\n", loaded);
    std::printf("first opening: %lld ms\n", times.first());
    const QVector<qint64> rest = times.mid(rounds > 1 ? 1 : 0);
    std::printf("openings after it, %d rounds: median %lld ms, min %lld, max %lld (goal <= %lld)\n",
                int(rest.size()), median(rest), *std::min_element(rest.begin(), rest.end()),
                *std::max_element(rest.begin(), rest.end()), goal);
    std::printf("resident memory: %ld MB at most (before the window %ld MB; goal <= 150)\n", after_kb / 1024,
                before_kb / 1024);
    return 0;
}
