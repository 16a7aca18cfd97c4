/*
 * Ties helper programs to their handle and to this process, and runs ffmpeg either in the
 * background or to its end.
 */
#include "rehearsal/lesson/ChildProcess.h"

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace velquo::rehearsal {

ChildProcess::ChildProcess() {
    // Runs in the child before the program starts. The kernel then kills the child when its parent
    // dies, even if no destructor runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

ChildProcess::~ChildProcess() {
    // Disconnected first, so that the kill does not trigger slots; the wait then reaps the
    // process.
    disconnect();
    kill();
    waitForFinished();
}

void ChildProcess::startFfmpeg(const QString& arguments, const QString& target) {
    start("ffmpeg", splitCommand("-hide_banner -loglevel error -y " + arguments) << target);
}

void runFfmpeg(const QString& arguments, const QString& target, const QByteArray& input) {
    ChildProcess ffmpeg;
    ffmpeg.startFfmpeg(arguments, target);
    ffmpeg.write(input);
    // Tells ffmpeg that the input is complete; reading standard input, it would otherwise wait for
    // more, and the unlimited wait below would not return.
    ffmpeg.closeWriteChannel();
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0)
        throw std::runtime_error("ffmpeg cannot make " + target.toStdString() + ": " +
                                 ffmpeg.readAllStandardError().toStdString());
}

} // namespace velquo::rehearsal
