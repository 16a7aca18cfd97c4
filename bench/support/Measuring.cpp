/*
 * Waits on the Qt event loop and reads the system's clocks for the benchmarks. `TurnWatch` passes
 * each turn that it runs through `measure`, so `longest_` and `total_` hold processor time of the
 * calling thread, and time asleep in a wait adds next to nothing. `runFor` spins a loop of its
 * own, and counts nothing.
 */
#include "bench/support/Measuring.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace velquo::bench {

void runFor(Seconds time) {
    QEventLoop loop;
    // Qt's default timer may be off by some 5%, which would blur figures taken over this time.
    QTimer::singleShot(duration_cast<std::chrono::milliseconds>(time), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

Milliseconds now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

Seconds cpuTime(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0)
        throw std::runtime_error("The measured process has ended");
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

double percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    // Of 200 samples, 95 percent takes index 190, so 190 lie before it. An empty list, or 100
    // percent, makes `at` throw.
    return samples.at(samples.size() * percent / 100);
}

double median(std::vector<double> samples) {
    return percentile(std::move(samples), 50);
}

void TurnWatch::measure(const std::function<void()>& turn) {
    const Seconds start = cpuTime(CLOCK_THREAD_CPUTIME_ID);
    turn();
    const Seconds spent = cpuTime(CLOCK_THREAD_CPUTIME_ID) - start;
    longest_ = std::max(longest_, spent);
    total_ += spent;
}

void TurnWatch::runUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition may depend on another thread or process, which wakes no event loop.
    QTimer poll;
    // This also bounds each wait below to about 5 ms, so that the deadline is checked even when
    // nothing else happens.
    poll.start(std::chrono::milliseconds(5));
    const QDeadlineTimer deadline(duration_cast<std::chrono::milliseconds>(limit));
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error("What was awaited has not come");
        measure([] {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // `processEvents` alone can leave objects given to `deleteLater` alive, so their
            // deletion is asked for, and counted in the same turn.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }
}

void TurnWatch::settle() {
    // Bounded, because a live stream never lets the loop run dry.
    constexpr int maxTurns = 100;
    bool hadWork = true;
    for (int turn = 0; turn < maxTurns && hadWork; ++turn)
        measure([&] { hadWork = QAbstractEventDispatcher::instance()->processEvents({}); });
    measure([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
}

} // namespace velquo::bench
