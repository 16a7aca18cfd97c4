#include "bench/support/FfmpegWork.h"

namespace velquo::bench {

FfmpegWork::FfmpegWork(const QString& arguments, const QString& target) {
    process_.startFfmpeg(arguments, target);
    if (!process_.waitForStarted() || clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock_) != 0)
        throw std::runtime_error("Cannot start ffmpeg for " + target.toStdString());
}

Seconds FfmpegWork::finish() {
    // Its clock goes with it, so the last reading before its end is the total; the gap is a poll's period.
    constexpr Seconds POLL_PERIOD = 5ms;
    Seconds used{};
    timespec time{};
    while (process_.state() != QProcess::NotRunning && clock_gettime(clock_, &time) == 0) {
        used = std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
        runFor(POLL_PERIOD);
    }
    process_.waitForFinished(-1);
    if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0)
        throw std::runtime_error("ffmpeg has failed: " + process_.readAllStandardError().toStdString());
    return used;
}

Seconds ffmpegCpuTime(const QString& arguments, const QString& target) {
    return FfmpegWork{arguments, target}.finish();
}

} // namespace velquo::bench
