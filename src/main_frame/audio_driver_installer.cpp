/*
 * Fetches, checks, unpacks and installs the sound driver in three blocking stages that the caller
 * runs in order: download(), unpack(), install(). They share the temporary folder m_dir, which
 * download() creates and which disappears with this object, so one object must live through all
 * three. The archive is written to that folder only once its digest matches. While a stage waits
 * in a nested event loop the interface stays alive, which is how cancel() can be called during a
 * download.
 */
#include "audio_driver_installer.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <glog/logging.h>

#include "cfile.h"

audio_driver_installer::options audio_driver_installer::from_settings() {
    const QString file =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/config.ini";
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup("audio_driver");
    options o;
    // Without a stored address the URL is invalid, so configured() is false and download() stops
    // at not_configured. The step timeout is not read here and keeps its default.
    o.url = QUrl(s.value("download_url").toString());
    o.sha256 = s.value("sha256").toString().trimmed().toLower().toLatin1();
    o.install_dir = s.value("install_dir", "/usr/local/lib/rekora/audio-plugins").toString();
    o.runner = s.value("privileged_runner", "/usr/bin/pkexec").toString();
    o.allow_http_host = s.value("allow_http_host").toString();
    return o;
}

audio_driver_installer::audio_driver_installer(const options& opt, QObject* parent)
    : QObject(parent), m_opt(opt), m_net(new QNetworkAccessManager(this)) {
    // Options need not come from from_settings(), so the digest is normalised here too: it is
    // compared byte for byte with toHex(), which gives lower-case digits.
    m_opt.sha256 = m_opt.sha256.trimmed().toLower();
}

audio_driver_installer::~audio_driver_installer() = default;

QString audio_driver_installer::work_dir() const { return m_dir ? m_dir->path() : QString(); }

// download() asks this twice, for the configured address and for the one the reply finally came
// from.
bool audio_driver_installer::is_allowed(const QUrl& url) const {
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (url.scheme() == "https") return true;
    // Plain http only for the one loopback host a test names.
    return url.scheme() == "http" && !m_opt.allow_http_host.isEmpty() && url.host() == m_opt.allow_http_host &&
           QHostAddress(url.host()).isLoopback();
}

void audio_driver_installer::cancel() {
    // Set before abort(), which makes the reply finish and so ends the wait in download(); the
    // flag is what tells a cancel from a network error there.
    m_cancelled = true;
    if (m_reply) m_reply->abort();
}

audio_driver_installer::result audio_driver_installer::download() {
    m_cancelled = false;
    if (!m_opt.configured()) {
        LOG(INFO) << "driver download is not configured";
        return not_configured;
    }
    if (!is_allowed(m_opt.url)) {
        LOG(INFO) << "driver download refused, not an https address: " << m_opt.url.toString().toStdString();
        return insecure_address;
    }
    // A folder of our own, so nobody else's files are read, replaced or installed.
    m_dir.reset(new QTemporaryDir(QDir::tempPath() + "/rekora-driver-XXXXXX"));
    // Replacing m_dir has also deleted the folder of an earlier attempt, with its contents.
    if (!m_dir->isValid()) {
        LOG(INFO) << "driver download: no private temporary folder: " << m_dir->errorString().toStdString();
        return write_failed;
    }

    QNetworkRequest request(m_opt.url);
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // In milliseconds: a transfer that stands still this long is aborted, so the wait below ends.
    request.setTransferTimeout(30000);
    m_reply = m_net->get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &audio_driver_installer::sig_progress);
    QEventLoop wait;
    connect(m_reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // A reply that has already finished would not emit finished again, and the loop would have
    // nothing to end it.
    if (!m_reply->isFinished()) wait.exec();

    // Takes the reply over so that each return below releases it through deleteLater; m_reply is
    // cleared so that a later cancel() cannot reach it.
    QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(m_reply);
    m_reply = nullptr;
    if (m_cancelled) {
        LOG(INFO) << "driver download cancelled";
        return cancelled;
    }
    if (!is_allowed(reply->url())) {
        LOG(INFO) << "driver download redirected to a refused address: " << reply->url().toString().toStdString();
        return insecure_address;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means no HTTP answer came at all. A 404 also sets error(), but has a status and is
    // reported as bad_status below. A connection that breaks after a 200 passes both tests, and
    // its short body then fails the digest.
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        LOG(INFO) << "download BlackHole.driver network error: " << reply->errorString().toStdString();
        return network_error;
    }
    if (status != 200) {
        LOG(INFO) << "download BlackHole.driver network error: HTTP status " << status;
        return bad_status;
    }
    const QByteArray body = reply->readAll();
    const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
    if (digest != m_opt.sha256) {
        LOG(INFO) << "driver archive checksum mismatch: got " << digest.toStdString() << ", expected "
                  << m_opt.sha256.toStdString();
        return checksum_mismatch;
    }
    const QString path = m_dir->filePath(archive_name);
    LOG(INFO) << "BlackHole.driver.zip path:" << path.toStdString();
    QFile file(path);
    // flush() pushes out buffered data, so a full disk shows up here and not unnoticed at close().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(body) != body.size() || !file.flush()) {
        LOG(INFO) << "driver archive cannot be written: " << file.errorString().toStdString();
        return write_failed;
    }
    file.close();
    LOG(INFO) << "BlackHole.driver download finish";
    return ok;
}

audio_driver_installer::result audio_driver_installer::unpack() {
    // There is no folder before download() has run.
    if (!m_dir) return unpack_failed;
    const QString archive = m_dir->filePath(archive_name);
    if (!cfile::unzip_dir(archive.toStdString(), m_dir->path().toStdString(), "")) {
        LOG(INFO) << "driver archive could not be unpacked";
        return unpack_failed;
    }
    const QFileInfo bundle(m_dir->filePath(bundle_name));
    // isDir() follows links, so a link to a folder elsewhere would pass without the second test.
    if (!bundle.isDir() || bundle.isSymLink()) {
        LOG(INFO) << "driver archive holds no " << bundle_name;
        return no_bundle;
    }
    return ok;
}

// Runs one command through the runner and returns true only for a normal exit with code 0. The
// arguments go over as a list without a shell, so a path with spaces stays one argument.
bool audio_driver_installer::run_privileged(const QStringList& args) {
    qDebug() << "arguments:" << m_opt.runner << args;
    QProcess proc;
    proc.setProgram(m_opt.runner);
    proc.setArguments(args);
    proc.start(QIODevice::ReadWrite);
    if (!proc.waitForStarted(5000)) {
        qWarning() << "Command execution failed: " << proc.errorString();
        return false;
    }
    // A command that reads its input gets end of file instead of waiting for it.
    proc.closeWriteChannel();
    // The runner may wait for the user to authenticate: keep the interface alive meanwhile.
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    connect(&proc, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &wait, &QEventLoop::quit);
    // The limit also covers the time the user takes to authenticate.
    limit.start(m_opt.step_timeout_ms);
    if (proc.state() != QProcess::NotRunning) wait.exec();
    // Still running after the loop means the limit struck, since the other way out is the process
    // finishing.
    if (proc.state() != QProcess::NotRunning) {
        proc.kill();
        proc.waitForFinished(3000);
        qWarning() << "Command execution failed: " << "timed out";
        return false;
    }
    const QByteArray out = proc.readAllStandardOutput();
    // A crashed process is caught by its exit status, as its exit code means nothing.
    if (proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
        // pkexec answers 126 when the user refuses, 127 when not allowed.
        qWarning() << "Command execution failed: " << "exit code" << proc.exitCode()
                   << proc.readAllStandardError();
        return false;
    }
    qDebug() << "Command executed successfully.";
    qDebug() << "Output:" << out;
    return true;
}

audio_driver_installer::result audio_driver_installer::install() {
    if (!m_dir) return install_failed;
    const QString bundle = m_dir->filePath(bundle_name);
    // With the default folder this is /usr/local/lib/rekora/audio-plugins/BlackHole.driver.
    const QString target = QDir(m_opt.install_dir).filePath(bundle_name);
    // The folder is made only when missing, so a first installation calls the runner twice and a
    // later one once. The "--" keeps a path that starts with a dash from being read as an option.
    if (!QFileInfo(m_opt.install_dir).isDir() && !run_privileged({"mkdir", "-p", "--", m_opt.install_dir}))
        return install_failed;
    // -T: copy onto the target itself, also when an older copy is there.
    if (!run_privileged({"cp", "-R", "-T", "--", bundle, target})) return install_failed;
    // PulseAudio runs per user and needs no privileged restart.
    LOG(INFO) << "driver installed as " << target.toStdString();
    return ok;
}

QString audio_driver_installer::error_text(result r) const {
    switch (r) {
    case ok: return QString();
    case not_configured: return tr("No download address is set for the sound driver.");
    case insecure_address: return tr("The sound driver can only be downloaded over a secure (https) connection.");
    // Both failures share the text that offers another try; deferred_startup asks it as a question
    // and downloads again on OK.
    case network_error:
    case bad_status: return tr("Download error, please check your network and click OK to download again.");
    case cancelled: return tr("The download of the sound driver was cancelled.");
    case checksum_mismatch: return tr("The downloaded sound driver failed its integrity check and was not installed.");
    case write_failed: return tr("The sound driver could not be saved to the temporary folder.");
    case unpack_failed: return tr("The sound driver archive could not be unpacked; nothing was installed.");
    case no_bundle: return tr("The sound driver archive does not contain the driver; nothing was installed.");
    case install_failed:
        return tr("The sound driver was not installed: administrator permission was refused or copying failed.");
    }
    return QString();
}
