/*
 * Runs a PulseAudio process with just the modules named here, waits for its socket and then points
 * PULSE_SERVER at it, so that sound clients started later in this process connect to it.
 */
#include "support/SoundServer.h"

#include "support/Waiting.h"

#include <QFile>

namespace velquo::test {

SoundServer::SoundServer() {
    const QString socket = folder_.filePath("socket");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these folders moved, the server neither reads nor changes the user's own PulseAudio
    // files.
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(folder, folder_.path());
    server_.setProcessEnvironment(environment);
    server_.start("pulseaudio",
                  {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes", "-L",
                   "module-null-sink sink_name=loudspeaker rate=48000 norewinds=1", "-L",
                   "module-remap-source source_name=microphone master=loudspeaker.monitor", "-L",
                   "module-native-protocol-unix auth-anonymous=1 auth-cookie-enabled=0 socket=" + socket});
    // The module that makes the socket is listed last, so the loudspeaker and the microphone exist
    // once the file appears.
    if (!waitUntil([&] { return QFile::exists(socket); }))
        throw std::runtime_error("Cannot start pulseaudio: " + server_.readAllStandardError().toStdString());
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
}

std::unique_ptr<ChildProcess> SoundServer::record() const {
    auto recorder = std::make_unique<ChildProcess>();
    // The monitor gives what is played into the sink, here converted from 48000 Hz to 16000 Hz
    // mono.
    recorder->start("parec", {"--device=loudspeaker.monitor", "--format=s16le", "--rate=16000", "--channels=1",
                              "--latency-msec=20"});
    return recorder;
}

} // namespace velquo::test
