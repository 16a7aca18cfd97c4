#pragma once

#include "bench/support/Measuring.h"
#include "bench/support/WindowPinger.h"
#include "rehearsal/lesson/Pad.h"
#include "support/SoundServer.h"
#include "support/VirtualScreen.h"

#include <functional>
#include <future>
#include <optional>
#include <thread>

namespace velquo::bench {

/// Runs the event loop until the condition holds. Throws `std::runtime_error` naming `what` if it never does.
void await(const char* what, const std::function<bool()>& condition);

/// What surrounds the client: a screen, a loudspeaker and a microphone that hears it, and a class.
struct Venue {
    /// Gives the teacher's streams time to start.
    Venue() { runFor(1s); }

    test::VirtualScreen screen;
    test::SoundServer sound;
    rehearsal::Lesson lesson;
};

/// Pings a window every millisecond while it lives, and keeps the longest wait for an answer.
class StallWatch {
public:
    explicit StallWatch(WindowPinger& pinger);
    ~StallWatch();
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    /// Stops pinging.
    Milliseconds longest();

private:
    std::future<Seconds> longest_;
    std::jthread watcher_;
};

/// The real program, launched by address and live in the class, watched from outside.
class Student {
public:
    explicit Student(Venue& venue, rehearsal::Pad::Options options = {.ownDevices = true});

    [[nodiscard]] qint64 processId() { return pad_->process().processId(); }
    [[nodiscard]] Seconds cpuTime() const { return bench::cpuTime(clock_); }

    /// Of all its threads over the coming time.
    [[nodiscard]] double corePercent(Seconds time) const;
    /// A size from the kernel's status of the process, in megabytes.
    [[nodiscard]] double megabytes(const QString& field) { return statusField(field) / 1024; }
    /// A number from the kernel's status of the process.
    [[nodiscard]] double statusField(const QString& field);

    /// The longest that the window leaves a ping unanswered while `action` runs, and for a moment after it.
    Milliseconds longestStall(const std::function<void()>& action);
    /// Watches from now on.
    [[nodiscard]] StallWatch watch() { return StallWatch{*pinger_}; }

    /// What it has logged since the last call.
    [[nodiscard]] QString takeLog();

    void switchOnMicrophoneAndCamera();
    /// Switches both off on the own card, waits until the client has told the class, and withdraws both rights.
    void switchOffMicrophoneAndCamera();

    Milliseconds launchTime{};

private:
    Venue& venue_;
    std::optional<rehearsal::Pad> pad_;
    std::optional<WindowPinger> pinger_;
    clockid_t clock_{};
};

} // namespace velquo::bench
