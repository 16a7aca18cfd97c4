#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <optional>

namespace velquo {

using namespace std::chrono_literals;

/// Takes any duration: `300ms`, `0.3s`.
using Seconds = std::chrono::duration<double>;

/// The client's one source of time. It follows real time unless a test has frozen it.
class Clock {
public:
    using Duration = std::chrono::microseconds;

    /// Time since the process started.
    static Duration sinceStart();
    static std::chrono::milliseconds elapsed() { return duration_cast<std::chrono::milliseconds>(sinceStart()); }
    /// The local date and time.
    static QDateTime now() { return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch()); }
    static qint64 millisecondsSinceEpoch();

    /// Stops following real time; from now on only `advance` moves the clock. May also set the date.
    static void freeze(const QDateTime& now = {});
    /// Moves a frozen clock, and rings each alarm on the way at its own time.
    static void advance(Seconds step);
    /// Cancels every alarm and follows real time again.
    static void reset();
    static bool isFrozen();
};

/// Calls a function once at a time of the clock, unless it is cancelled or destroyed first.
class Alarm {
public:
    explicit Alarm(std::function<void()> ring) : ring_(std::move(ring)) {}
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;
    ~Alarm() { cancel(); }

    /// Replaces an earlier setting. `time` counts from the start of the process.
    void setAt(Clock::Duration time);
    void setIn(Seconds delay);
    void cancel();
    [[nodiscard]] bool isSet() const { return slot_.has_value(); }

private:
    friend class Schedule;

    /// The time, and a serial number that keeps alarms of the same time in the order of setting.
    using Slot = std::pair<Clock::Duration, std::uint64_t>;

    std::function<void()> ring_;
    std::optional<Slot> slot_;
};

/// A duration in the clock's unit; what is negative, absurdly long or not a number is brought into range.
Clock::Duration toClockDuration(Seconds duration);

} // namespace velquo
