#pragma once
// Library rows for tests: files in the sandbox's record folder and their MEDIA
// rows in a real record.db, and an answer for the next modal question.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPushButton>
#include <QTimer>

#include "cjson.h"
#include "sqlite.h"
#include "testkit/sandbox.h"

namespace libfix {

inline QString folder() {
    const QString dir = testkit::sandboxHome() + "/library";
    QDir().mkpath(dir);
    return dir;
}

inline void open_db() {
    sqlite::instance()->connect_db(testkit::sandboxHome() + "/record.db");
}

inline void clear_rows() {
    sqlite::instance()->delete_table("MEDIA");
    sqlite::instance()->create_media_table();
}

inline QString extend_text(int type, int duration = 0, const QString& cover = QString()) {
    QJsonObject e{{"type", type}, {"size", "1.0 KB"}};
    if (type != 2)
        e["duration"] = duration;
    if (!cover.isEmpty())
        e["cover"] = cover;
    return cjson::json_to_string(e);
}

// A file (with content, or missing when make_file is false) and its row.
inline QString add_row(const QString& name, int type, bool make_file = true, int duration = 0) {
    const QString path = folder() + "/" + name;
    if (make_file) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(1024, 'r'));
    }
    sqlite::instance()->insert_media(path, extend_text(type, duration));
    return path;
}

inline QStringList db_paths() {
    QStringList paths, extends;
    sqlite::instance()->output_media_table(paths, extends);
    return paths;
}

// Clicks the button with the given text in the next modal dialog.
inline void answer_next_modal(const QString& button_text, int delay_ms = 150) {
    QTimer::singleShot(delay_ms, [button_text]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        for (QPushButton* b : modal->findChildren<QPushButton*>()) {
            if (b->text() == button_text && b->isVisible()) {
                b->click();
                return;
            }
        }
    });
}

}  // namespace libfix
