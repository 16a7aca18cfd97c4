#pragma once

#include "bench/support/Measuring.h"
#include "rehearsal/lesson/ChildProcess.h"

namespace velquo::bench {

/// ffmpeg doing the media work that a measured program does, so that the two can be weighed in the same run.
class FfmpegWork {
public:
    /// Starts ffmpeg with the arguments and target that `rehearsal::runFfmpeg` takes.
    FfmpegWork(const QString& arguments, const QString& target);

    /// The processor time that it has used so far. Throws `std::runtime_error` once it has ended.
    [[nodiscard]] Seconds cpuTime() const { return bench::cpuTime(clock_); }
    /// Runs the event loop until it ends, and gives the processor time that it used in all. Throws
    /// `std::runtime_error` if it fails.
    Seconds finish();

private:
    rehearsal::ChildProcess process_;
    clockid_t clock_{};
};

/// What ffmpeg takes to make `target` out of `arguments` to its end.
Seconds ffmpegCpuTime(const QString& arguments, const QString& target);

} // namespace velquo::bench
