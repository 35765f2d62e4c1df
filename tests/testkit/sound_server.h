#pragma once
// A PulseAudio of the test's own, as the test environment starts one (the
// null sink "virt" as the default output), on a socket of its own: it can be
// killed and started again on the same socket, as a restart of the user's
// sound server does, without touching anyone else's.

#include <QProcess>
#include <QString>
#include <QStringList>

#include "testkit/tied_process.h"

namespace testkit {

class SoundServer {
public:
    // Its home and runtime folders go under folder.
    explicit SoundServer(const QString& folder);
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Starts it and waits (bounded) until it answers with "virt" as its default.
    // extra_modules ("module-remap-source master=virt.monitor source_name=mic")
    // are loaded after the sink and before the first client can connect.
    bool start(const QStringList& extra_modules = QStringList());
    // Ends it at once, as a crash would.
    void kill();
    // What PULSE_SERVER names it by.
    QString address() const;
    // Plays a sound file into "virt" until it ends or the server goes.
    bool play(QProcess& player, const QString& file);
    // Plays the test kit's endless tone into "virt" until killed or the server goes.
    bool play_tone(QProcess& player);

private:
    QString m_folder;
    tied_process m_server;  // ends with the test, however it ends
};

}  // namespace testkit
