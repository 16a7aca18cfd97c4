#pragma once

#include "platform/time/Clock.h"

#include <ctime>
#include <functional>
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

/// What a piece of work costs the application thread, turn by turn of the event loop: the user waits for the longest
/// turn, however many there are.
class TurnWatch {
public:
    /// Runs `turn`, and counts this thread's processor time in it as one turn.
    void measure(const std::function<void()>& turn);
    /// Runs the event loop one turn at a time until `condition` holds. Throws `std::runtime_error` when it still does
    /// not after `limit` of real time.
    void runUntil(const std::function<bool()>& condition, Seconds limit = 30s);
    /// Runs what is posted, a turn at a time, until nothing is left or the loop keeps finding more.
    void settle();

    [[nodiscard]] Seconds longest() const { return longest_; }
    [[nodiscard]] Seconds total() const { return total_; }

private:
    Seconds longest_{};
    Seconds total_{};
};

} // namespace velquo::bench
