/*
 * Starts the program at login through a desktop entry in the user's autostart folder, and takes it
 * out again. Adding writes one entry under a fixed name, with the running executable's path quoted
 * for the Exec line. Removing scans the folder, reads each entry's Exec line back and compares
 * executables. The quoting and its reversal must therefore stay in step, or entries under other
 * names would no longer be recognised.
 */
#include "mac_login_item.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <glog/logging.h>

namespace {

QString autostart_dir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}

QString entry_path() { return autostart_dir() + "/Rekora.desktop"; }

// Exec quoting of the desktop entry format: the path in double quotes with the
// four reserved characters escaped, and "%" doubled so it is no field code.
QString exec_quoted(const QString& path) {
    // For example /opt/a$b 50%/x becomes "/opt/a\$b 50%%/x".
    QString out;
    for (const QChar c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    return '"' + out + '"';
}

// The program an Exec line starts, undoing exec_quoted (and accepting a bare path).
QString exec_program(QString exec) {
    exec = exec.trimmed();
    // An unquoted line ends at its first blank, which leaves out any arguments.
    if (!exec.startsWith('"')) return exec.section(' ', 0, 0);
    QString out;
    for (int i = 1; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == '\\' && i + 1 < exec.size()) {
            // The escaped character is taken as it stands, so an escaped quote does not end the
            // path; the first bare quote does, and arguments after it are ignored.
            out += exec.at(++i);
        } else if (c == '%' && i + 1 < exec.size() && exec.at(i + 1) == '%') {
            out += c;
            ++i;
        } else if (c == '"') {
            break;
        } else {
            out += c;
        }
    }
    return out;
}

QString entry_exec(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // The first Exec line wins. An unreadable file and one without such a line both give an
        // empty string.
        if (line.startsWith("Exec=")) return line.mid(5);
    }
    return QString();
}

QString same_file(const QString& path) {
    // Resolving links lets an entry that starts the program through a symbolic link match. A path
    // that does not exist has no canonical form, so its absolute path is compared instead.
    const QString canon = QFileInfo(path).canonicalFilePath();
    return canon.isEmpty() ? QFileInfo(path).absoluteFilePath() : canon;
}

}  // namespace

void addToLoginItems() {
    const QString program = QCoreApplication::applicationFilePath();
    if (!QDir().mkpath(autostart_dir())) {
        LOG(INFO) << "login item: cannot create " << autostart_dir().toStdString();
        return;
    }
    // QSaveFile replaces the entry on commit, so a failed write leaves an earlier entry as it was.
    QSaveFile f(entry_path());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        LOG(INFO) << "login item: cannot write " << entry_path().toStdString();
        return;
    }
    QTextStream out(&f);
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=Rekora\n"
        << "Exec=" << exec_quoted(program) << "\n"
        << "Terminal=false\n"
        << "X-GNOME-Autostart-enabled=true\n";
    // The stream buffers its text, which has to reach the file before commit.
    out.flush();
    if (!f.commit()) {
        LOG(INFO) << "login item: cannot write " << entry_path().toStdString();
        return;
    }
    LOG(INFO) << "login item added: " << entry_path().toStdString();
}

void deleteAppFromLoginItem() {
    const QString program = same_file(QCoreApplication::applicationFilePath());
    QDir dir(autostart_dir());
    // Every entry that starts this program goes, whatever its file is called.
    const QStringList entries = dir.entryList({"*.desktop"}, QDir::Files);
    for (const QString& name : entries) {
        const QString file = dir.filePath(name);
        const QString exec = entry_exec(file);
        // The entry under the fixed name goes whatever its Exec line says, even if the program has
        // since moved. Others are kept when they have no Exec line or start a different program.
        if (file != entry_path() && (exec.isEmpty() || same_file(exec_program(exec)) != program)) continue;
        if (QFile::remove(file)) LOG(INFO) << "login item removed: " << file.toStdString();
    }
}
