/*
 * Names the installer file, checks it against a published SHA-256 and opens it. A download window
 * asks installerPath() where to save, passes the finished file to checkDownloaded(), and calls
 * open() only if no failure text came back. The class keeps no state, so the caller must hold on
 * to the path between these steps.
 */
#include "upgradeinstaller.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QString UpgradeInstaller::installerPath(const QString& folder, const QString& clientFileName, const QUrl& address) {
    // The address is outside input: only a plain alphanumeric suffix reaches the name.
    static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z0-9]{1,16}$"));
    const QString suffix = QFileInfo(address.path()).suffix();
    QString name = clientFileName + QStringLiteral("-mac");
    if (plainSuffix.match(suffix).hasMatch())
        name += QLatin1Char('.') + suffix;

    // Folder "/tmp/dl", name "App" and an address ending in "x.dmg" give "/tmp/dl/App-mac.dmg". An
    // empty folder leaves a relative name, and a folder that cannot be created is only logged, so
    // the failure shows when the file is opened.
    QString dir = folder;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    if (!dir.isEmpty() && !QDir().mkpath(dir))
        qDebug() << "[upgrade] cannot create the download folder" << dir;
    return dir + name;
}

QString UpgradeInstaller::sha256Of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

UpgradeInstaller::Check UpgradeInstaller::verify(const QString& path, const QString& expectedHex) {
    static const QRegularExpression digest(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (expectedHex.isEmpty())
        return Check::NoDigest;
    // A malformed digest counts as a mismatch, not as a missing one, so checkDownloaded() deletes
    // the file.
    if (!digest.match(expectedHex).hasMatch())
        return Check::Mismatch;  // a published digest that no file can match
    const QString actual = sha256Of(path);
    if (actual.isEmpty())
        return Check::Unreadable;
    return actual.compare(expectedHex, Qt::CaseInsensitive) == 0 ? Check::Verified : Check::Mismatch;
}

// *why is written only on failure and callers test it for emptiness, so it must come in empty.
// Both Verified and NoDigest keep the file.
UpgradeInstaller::Check UpgradeInstaller::checkDownloaded(const QString& path, const QString& expectedHex,
                                                          QString* why) {
    const Check check = verify(path, expectedHex);
    if (check == Check::Mismatch) {
        QFile::remove(path);
        *why = tr("The download did not match its published checksum and was deleted. Please try again.");
        qDebug() << "[upgrade] installer digest mismatch, deleted" << path;
    } else if (check == Check::Unreadable) {
        QFile::remove(path);
        *why = tr("The downloaded installer could not be read. Please try again.");
    }
    return check;
}

QUrl UpgradeInstaller::fileUrl(const QString& path) {
    return QUrl::fromLocalFile(path);
}

void UpgradeInstaller::open(const QString& path) {
    qDebug() << "[upgrade] open installer" << path;
    QDesktopServices::openUrl(fileUrl(path));
}
