#include "testkit/xdo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

namespace testkit {

QString xdotool(const QStringList& args) {
    QProcess p;
    p.start("xdotool", args);
    if (!p.waitForFinished(10000)) p.kill();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QRect window_geometry(const QString& window) {
    QMap<QString, int> v;
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", window}).split('\n')) {
        const QStringList kv = line.split('=');
        if (kv.size() == 2) v[kv[0]] = kv[1].toInt();
    }
    return QRect(v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]);
}

QList<qint64> children_of(qint64 parent) {
    QList<qint64> found;
    QDirIterator it("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString dir = it.next();
        bool numeric = false;
        const qint64 pid = QFileInfo(dir).fileName().toLongLong(&numeric);
        if (!numeric) continue;
        QFile stat(dir + "/stat");
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromLatin1(stat.readAll());
        // "pid (name) state ppid ...": the name may hold blanks, so read after its ')'.
        const QStringList rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest.at(1).toLongLong() == parent && rest.at(0) != "Z") found << pid;
    }
    return found;
}

}  // namespace testkit
