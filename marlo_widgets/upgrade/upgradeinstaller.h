#pragma once
// The downloaded installer on disk: where it goes, whether it is the one the
// version document published (when the document names its SHA-256), and
// handing it to the system.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "marlo_widgets_global.h"

class MARLO_WIDGETS_EXPORT UpgradeInstaller {
    Q_DECLARE_TR_FUNCTIONS(UpgradeInstaller)

public:
    enum class Check {
        Verified,     // matches the published SHA-256
        NoDigest,     // the document published none: the https download is what is trusted
        Mismatch,     // differs from the published digest
        Unreadable,  // the file could not be read
    };

    // "<folder>/<client file name>-mac.<suffix of the address's file>". A separator is
    // added to a folder text that lacks one, and the folder is created when missing.
    static QString installerPath(const QString& folder, const QString& clientFileName, const QUrl& address);

    // Lower-case hex SHA-256 of the file, read in pieces; empty when it cannot be read.
    static QString sha256Of(const QString& path);
    // expectedHex: 64 hex digits, any case; anything else counts as no digest.
    // expectedHex: 64 hex digits, any case; empty when none was published.
    static Check verify(const QString& path, const QString& expectedHex);

    // Judges a finished download against the published digest. A file that
    // fails is deleted and *why tells the user so; *why stays empty for a file to open.
    static Check checkDownloaded(const QString& path, const QString& expectedHex, QString* why);

    static QUrl fileUrl(const QString& path);
    // Hands the installer to the system's handler for its type.
    static void open(const QString& path);
};
