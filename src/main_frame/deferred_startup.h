#pragma once
// The step the application singleton runs two seconds after start-up: the
// system-sound loopback (offered, downloaded and installed when missing), the
// output-device watch, the local mouse-event server and the mouse-hook program.
// The singleton owns one of these, calls run() from its timer and shutdown()
// before the application object goes.

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include <functional>

#include "audio_driver_installer.h"

class deferred_startup : public QObject {
    Q_OBJECT
public:
    // A question with a confirm and a cancel text, or a notice when cancel is empty;
    // true when confirmed.
    using ask_fn = std::function<bool(const QString& text, const QString& yes, const QString& no)>;

    explicit deferred_startup(QObject* parent = nullptr);
    ~deferred_startup() override;

    void run();
    void shutdown();

    void download_audio_driver();
    void init_default_speaker();
    bool start_mouse_hook();

    QProcess* mouse_hook_process() const { return m_mouse_hook; }
    // The application folder's "../Frameworks/SubProcess.app", the program inside it.
    static QString mouse_hook_program();

    // Seams: the question dialog, the mouse-event server and the driver settings.
    void set_ask(ask_fn fn) { m_ask = std::move(fn); }
    void set_start_mouse_server(std::function<void()> fn) { m_start_mouse_server = std::move(fn); }
    void set_driver_options(const audio_driver_installer::options& o);

private:
    void on_output_device_change(QString name, int id);
    bool ask(const QString& text, const QString& yes, const QString& no);
    audio_driver_installer::result fetch_with_progress(audio_driver_installer& installer);

    ask_fn m_ask;
    std::function<void()> m_start_mouse_server;
    audio_driver_installer::options m_driver;
    bool m_driver_set = false;
    QPointer<QProcess> m_mouse_hook;
    bool m_listening = false;
    bool m_ran = false;
};
