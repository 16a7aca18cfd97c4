#pragma once

#include "platform/time/Clock.h"

#include <chrono>
#include <functional>
#include <stop_token>

namespace velquo {

/// Media runs on real time, whatever the application's clock says.
using MediaClock = std::chrono::steady_clock;
using MediaTime = std::chrono::time_point<MediaClock, Seconds>;

/// A job on a thread of its own. Dropping the worker asks the job to stop but does not wait for it, so the job must own
/// all that it touches. The threads are joined later, at the latest when the application ends.
class Worker {
public:
    using Job = std::function<void(const std::stop_token&)>;

    Worker(const char* name, Job job);
    ~Worker() { stop_.request_stop(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// The number of jobs that have not ended yet.
    static int runningCount();

private:
    std::stop_source stop_;
};

/// Sleeps until the time, or until a stop is requested. Returns whether the job should go on.
bool sleepUntil(MediaTime time, const std::stop_token& stop);
bool sleepFor(Seconds duration, const std::stop_token& stop);

} // namespace velquo
