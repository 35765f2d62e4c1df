/*
 * Runs a pulseaudio process whose home, runtime folder, log and socket all lie in one folder.
 * Starting it means launching the process and then asking it through pactl until a command
 * succeeds. Players reach it only through PULSE_SERVER in their own environment, so the test's
 * environment stays as it is. After a kill the same object can start again at the same address.
 */
#include "sound_server.h"

#include "clipmaker.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace testkit {

SoundServer::SoundServer(const QString& folder) : m_folder(QDir(folder).absolutePath()) {
    QDir().mkpath(m_folder + "/run");
    // The XDG rules ask for a runtime folder that only its owner can enter.
    QFile::setPermissions(m_folder + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

SoundServer::~SoundServer() { kill(); }

QString SoundServer::address() const { return "unix:" + m_folder + "/run/pulse/native"; }

bool SoundServer::start(const QStringList& extra_modules) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_folder);
    env.insert("XDG_RUNTIME_DIR", m_folder + "/run");
    env.remove("PULSE_SERVER");
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.setStandardOutputFile(m_folder + "/pulse.log", QIODevice::Append);
    // With -n the default script is not read, so only the modules named here load, in this order.
    // The socket comes after the extra modules, so a client that gets through finds them there.
    QStringList args = {"--daemonize=no", "--system=false", "--exit-idle-time=-1", "--disallow-exit", "-n",
                        "--load=module-null-sink sink_name=virt"};
    for (const QString& module : extra_modules)
        args << "--load=" + module;
    args << "--load=module-native-protocol-unix" << "--load=module-always-sink";
    m_server.start("pulseaudio", args);
    if (!m_server.waitForStarted(10000)) return false;
    QProcessEnvironment client = QProcessEnvironment::systemEnvironment();
    client.insert("PULSE_SERVER", address());
    const QDeadlineTimer deadline(20000);
    // Until the socket is there pactl fails and is tried again. A server that has died ends the
    // loop at once instead of after 20 seconds.
    while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
        QProcess pactl;
        pactl.setProcessEnvironment(client);
        pactl.start("pactl", {"set-default-sink", "virt"});
        if (pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0)
            return true;
        QThread::msleep(50);
    }
    return false;
}

void SoundServer::kill() {
    if (m_server.state() == QProcess::NotRunning) return;
    m_server.kill();
    // Waiting lets the process object reach NotRunning, which a new start needs.
    m_server.waitForFinished(5000);
}

bool SoundServer::play(QProcess& player, const QString& file) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", address());
    player.setProcessEnvironment(env);
    player.start("paplay", {"-d", "virt", file});
    // True means that the player has started, not that the sound has ended; the caller keeps the
    // player.
    return player.waitForStarted(5000);
}

bool SoundServer::play_tone(QProcess& player) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", address());
    // Has to be set before the player starts, as a running process keeps the environment it was
    // given.
    player.setProcessEnvironment(env);
    return playTone(player);
}

}  // namespace testkit
