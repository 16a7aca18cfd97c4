#pragma once

#include "platform/time/Clock.h"

#include <ctime>
#include <vector>

namespace velquo::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Runs the event loop for this long.
void runFor(Seconds time);

/// By a steady clock that no test freezes.
[[nodiscard]] Milliseconds now();
/// The processor time that a thread or a process has used so far.
[[nodiscard]] Seconds cpuTime(clockid_t clock);

/// The sample that this many in a hundred lie below.
[[nodiscard]] double percentile(std::vector<double> samples, std::size_t percent);
[[nodiscard]] double median(std::vector<double> samples);

} // namespace velquo::bench
