#pragma once
// The downloaded installer on disk: where it goes, whether it is the one the
// version document published, and handing it to the system.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "marlo_widgets_global.h"

class MARLO_WIDGETS_EXPORT UpgradeInstaller {
    Q_DECLARE_TR_FUNCTIONS(UpgradeInstaller)

public:
    enum class Check {
        Verified,    // matches the published SHA-256
        Unverified,  // no (usable) digest was published: never opened automatically
        Mismatch,    // differs from the published digest
        Unreadable,  // the file could not be read
    };

    // "<folder>/<client file name>-mac.<suffix of the address's file>". A separator is
    // added to a folder text that lacks one, and the folder is created when missing.
    static QString installerPath(const QString& folder, const QString& clientFileName, const QUrl& address);

    // Lower-case hex SHA-256 of the file, read in pieces; empty when it cannot be read.
    static QString sha256Of(const QString& path);
    // expectedHex: 64 hex digits, any case; anything else counts as no digest.
    static Check verify(const QString& path, const QString& expectedHex);

    // Judges a finished download against the published digest. A file that
    // fails is deleted and *why tells the user so.
    static Check checkDownloaded(const QString& path, const QString& expectedHex, QString* why);
    // Says where an unverified installer was left.
    static QString unverifiedNote(const QString& path);

    static QUrl fileUrl(const QString& path);
    // Hands the installer to the system's handler for its type.
    static void open(const QString& path);
    // Opens the folder that holds the file, so the user can find it.
    static void showInFolder(const QString& path);
};
