#pragma once
// The loopback-driver road: download the archive from the configured https
// address, check it against the configured SHA-256, unpack it in a private
// temporary folder and copy it into place through the privileged runner, one
// argument list per step. Each stage reports its own failure.

#include <QByteArray>
#include <QObject>
#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryDir;

class audio_driver_installer : public QObject {
    Q_OBJECT
public:
    struct options {
        QUrl url;                   // the driver archive's download address
        QByteArray sha256;          // hex digest the archive must have
        QString install_dir;        // the bundle goes to install_dir + "/" + bundle_name
        QString runner;             // privileged runner; each step is its own argument list
        QString allow_http_host;    // tests only: a loopback host allowed without TLS
        int step_timeout_ms = 30000;
        bool configured() const { return url.isValid() && !sha256.isEmpty(); }
    };
    enum result { ok, not_configured, insecure_address, network_error, bad_status, cancelled, checksum_mismatch,
                  write_failed, unpack_failed, no_bundle, install_failed };

    static constexpr const char* archive_name = "BlackHole.driver.zip";
    static constexpr const char* bundle_name = "BlackHole.driver";

    // Group "audio_driver" of "config.ini" in the per-user application-data folder.
    static options from_settings();

    explicit audio_driver_installer(const options& opt, QObject* parent = nullptr);
    ~audio_driver_installer() override;

    // Each blocks its caller in a nested loop (no busy wait) until done.
    result download();
    result unpack();
    result install();
    void cancel();

    // The private folder holding the archive and the unpacked bundle; empty before download.
    QString work_dir() const;
    // A sentence for the user on why the last stage stopped.
    QString error_text(result r) const;
    bool is_allowed(const QUrl& url) const;

signals:
    void sig_progress(qint64 received, qint64 total);

private:
    bool run_privileged(const QStringList& args);

    options m_opt;
    QNetworkAccessManager* m_net = nullptr;
    QNetworkReply* m_reply = nullptr;
    bool m_cancelled = false;
    QScopedPointer<QTemporaryDir> m_dir;
};
