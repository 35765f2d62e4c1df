/*
 * Does the start-up work that can wait, in a fixed order: offer the sound driver if no loopback
 * exists, note and watch the default output, start the mouse server, then start the mouse hook
 * process. run() does this once; shutdown() undoes the watching and ends the process, and the
 * destructor calls it as well. The questions and the download run nested event loops, so other
 * events are handled while run() is still under way.
 */
#include "deferred_startup.h"

#include <QCoreApplication>
#include <QDebug>
#include "custom_question_dialog.h"
#include <QPushButton>
#include <QProcess>
#include <QProgressDialog>

#include <glog/logging.h>

#include "SslEchoServer.h"
#include "mac_system_device_manage.h"

deferred_startup::deferred_startup(QObject* parent) : QObject(parent) {}

deferred_startup::~deferred_startup() { shutdown(); }

QString deferred_startup::mouse_hook_program() {
    return QCoreApplication::applicationDirPath() + "/../Frameworks/SubProcess.app/SubProcess";
}

void deferred_startup::set_driver_options(const audio_driver_installer::options& o) {
    // These options replace the stored settings as a whole; the two are not merged.
    m_driver = o;
    m_driver_set = true;
}

bool deferred_startup::ask(const QString& text, const QString& yes, const QString& no) {
    // A function set in m_ask answers in place of the dialog.
    if (m_ask) return m_ask(text, yes, no);
    custom_question_dialog box(text);
    // An empty no marks a plain message with nothing to choose, such as the final error in
    // download_audio_driver().
    if (no.isEmpty()) {
        box.setYesButtonText2(yes);
    } else {
        box.setYesButtonText(yes);
        box.setNoButtonText(no);
    }
    return box.exec() == QDialog::Accepted;
}

void deferred_startup::run() {
    // Once per process, and never again after shutdown.
    if (m_ran) return;
    // Set before the work starts, because a dialog's event loop could lead back here while the
    // first run is unfinished.
    m_ran = true;
    download_audio_driver();
    init_default_speaker();
    if (m_start_mouse_server) m_start_mouse_server();
    else SslEchoServer::instance()->listenServer(SslEchoServer::port);
    start_mouse_hook();
}

audio_driver_installer::result deferred_startup::fetch_with_progress(audio_driver_installer& installer) {
    // The range 0 to 0 shows a busy bar until the total size is known.
    QProgressDialog progress(tr("Downloading the sound driver…"), tr("Cancel"), 0, 0);
    progress.setWindowModality(Qt::ApplicationModal);
    // Shows the dialog at once; by default it waits a few seconds first.
    progress.setMinimumDuration(0);
    connect(&installer, &audio_driver_installer::sig_progress, &progress, [&progress](qint64 got, qint64 total) {
        // The total is -1 while the size is unknown. Counting in KiB keeps large sizes within int:
        // 3145728 bytes give a maximum of 3072.
        if (total > 0) {
            progress.setMaximum(int(total / 1024));
            progress.setValue(int(got / 1024));
        }
    });
    connect(&progress, &QProgressDialog::canceled, &installer, &audio_driver_installer::cancel);
    progress.show();
    // Blocks until the download ends, so the dialog, a local object, stays alive throughout.
    return installer.download();
}

void deferred_startup::download_audio_driver() {
    const audio_driver_installer::options opt = m_driver_set ? m_driver : audio_driver_installer::from_settings();
    // Goes round again only when the user retries after a network error or a bad status; every
    // other outcome returns.
    for (;;) {
        // On Linux system sound comes from the monitor of the default output.
        if (mac_system_device_manage::instance()->has_output_loopback()) {
            LOG(INFO) << "system sound loopback exists (monitor of the default output)";
            return;
        }
        if (!opt.configured()) {
            LOG(INFO) << "system sound loopback missing and no driver download configured";
            return;
        }
        if (!ask(tr("If you need to record desktop sound, you need to install the blackHole plug-in."), tr("OK"),
                 tr("Cancel")))
            return;

        // Each attempt gets its own installer. It must stay in scope through install(), as its
        // temporary folder holds the unpacked driver.
        audio_driver_installer installer(opt);
        audio_driver_installer::result r = fetch_with_progress(installer);
        if (r == audio_driver_installer::network_error || r == audio_driver_installer::bad_status) {
            if (ask(installer.error_text(r), tr("OK"), tr("Cancel"))) continue;
            return;
        }
        if (r == audio_driver_installer::cancelled) return;
        // Each stage runs only if the one before succeeded, so r ends up holding the first
        // failure, or ok.
        if (r == audio_driver_installer::ok) r = installer.unpack();
        if (r == audio_driver_installer::ok) r = installer.install();
        if (r != audio_driver_installer::ok) ask(installer.error_text(r), tr("OK"), QString());
        return;
    }
}

void deferred_startup::init_default_speaker() {
    mac_system_device_manage* watcher = mac_system_device_manage::instance();
    QString name;
    int id = -1;
    watcher->get_current_output_device(name, id);
    QMap<int, QString> devices;
    watcher->get_audio_device_map(devices);
    // The loopback follows the default output here, so it is never switched away.
    watcher->loopback_device_id = id;
    LOG(INFO) << "default output: " << name.toStdString() << " (" << id << "), " << devices.size() << " outputs";
    // Once watching works, a further call neither connects the signal again nor restarts the
    // watching. The queued connection runs the slot later from the event loop, not inside the
    // watcher's own call.
    if (!m_listening) {
        connect(watcher, &mac_system_device_manage::sig_output_device_change, this,
                &deferred_startup::on_output_device_change, Qt::QueuedConnection);
        m_listening = watcher->listen_output_audio_device(true);
        if (!m_listening) LOG(INFO) << "cannot watch the default output";
    }
}

void deferred_startup::on_output_device_change(QString name, int id) {
    mac_system_device_manage* watcher = mac_system_device_manage::instance();
    // Nothing to do when the reported device is already the one system sound is taken from.
    if (id == watcher->loopback_device_id) return;
    // System sound now comes from the new default's monitor; nothing to switch back.
    watcher->loopback_device_id = id;
    LOG(INFO) << "default output changed to " << name.toStdString() << " (" << id << ")";
}

bool deferred_startup::start_mouse_hook() {
    // A second call starts nothing; it only reports whether the process is still running.
    if (m_mouse_hook) return m_mouse_hook->state() != QProcess::NotRunning;
    m_mouse_hook = new QProcess(parent() ? parent() : this);
    m_mouse_hook->setProgram(mouse_hook_program());
    // The process's error output goes straight to this program's own, while its standard output
    // stays with QProcess.
    m_mouse_hook->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_mouse_hook->start(QIODevice::ReadWrite);
    if (!m_mouse_hook->waitForStarted(30000)) {
        qDebug() << "Error: Failed to start process!" << m_mouse_hook->errorString();
        return false;
    }
    return true;
}

// May be called repeatedly: m_listening and m_mouse_hook are cleared as their parts are undone, so
// the destructor finds nothing left after an earlier call.
void deferred_startup::shutdown() {
    if (m_listening) {
        mac_system_device_manage::instance()->listen_output_audio_device(false);
        disconnect(mac_system_device_manage::instance(), nullptr, this, nullptr);
        m_listening = false;
    }
    if (m_mouse_hook) {
        QProcess* p = m_mouse_hook;
        m_mouse_hook = nullptr;
        if (p->state() != QProcess::NotRunning) {
            // Asks the process to end and kills it if it has not done so within 2 seconds. With
            // the wait after the kill, this can hold the caller for about 4 seconds.
            p->terminate();
            if (!p->waitForFinished(2000)) {
                p->kill();
                p->waitForFinished(2000);
            }
        }
        delete p;
    }
}
