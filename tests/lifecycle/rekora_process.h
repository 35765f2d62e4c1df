#pragma once
// The real program started by a test, in a home of its own.

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "testkit/sandbox.h"

class rekora_process {
public:
    rekora_process() {
        for (const char* sub : {"/.config", "/.local/share", "/.cache", "/run"})
            QDir().mkpath(m_home.path() + sub);
        QFile::setPermissions(m_home.path() + "/run",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ~rekora_process() {
        for (QProcess* p : m_processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    }

    QString home() const { return m_home.path(); }
    QString data_dir() const { return m_home.path() + "/.local/share/Rekora"; }
    QString db_path() const { return data_dir() + "/record.db"; }

    // Starts one copy of the program; display may name another X server.
    QProcess* start(const QString& display = QString()) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home());
        env.insert("XDG_CONFIG_HOME", home() + "/.config");
        env.insert("XDG_DATA_HOME", home() + "/.local/share");
        env.insert("XDG_CACHE_HOME", home() + "/.cache");
        env.insert("XDG_RUNTIME_DIR", home() + "/run");
        env.remove("QT_QPA_PLATFORM");
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(testkit::appDir() + "/Rekora", QStringList());
        m_processes << p;
        return p;
    }

    // Everything the program logged, from every log file it wrote into logs_dir.
    QString log(const QString& logs_dir = QString()) const {
        QString text;
        QDirIterator it(logs_dir.isEmpty() ? data_dir() + "/logs" : logs_dir, {"*.txt"}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(f.readAll());
        }
        return text;
    }

    // The deferred step has run: the program is fully up. (The bound is for a
    // program that never comes up; a loaded machine may take its time.)
    bool wait_until_up(int timeout_ms = 60000) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeout_ms) {
            if (log().contains("default output:"))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    // Pids of the program's child processes (the mouse-hook program).
    static QList<qint64> children(qint64 pid) {
        QList<qint64> out;
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            bool numeric = false;
            const qint64 child = entry.toLongLong(&numeric);
            if (!numeric)
                continue;
            QFile status("/proc/" + entry + "/status");
            if (!status.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("PPid:") && line.mid(5).trimmed().toLongLong() == pid)
                    out << child;
        }
        return out;
    }

private:
    QTemporaryDir m_home;
    QList<QProcess*> m_processes;
};
