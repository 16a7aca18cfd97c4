/*
 * Builds repeating timers and one-off delayed calls on `Alarm`. An alarm rings once, so each tick
 * sets the next one, counted from the time the last was due rather than from when it ran.
 */
#include "platform/time/Timer.h"

#include <algorithm>
#include <list>

namespace velquo {

Timer::Timer(Seconds period, int repeatCount, Callback<> tick) : onTick(std::move(tick)), repeatCount_(repeatCount) {
    setPeriod(period);
}

void Timer::start() {
    if (!running())
        waitFrom(Clock::sinceStart());
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::restart() {
    reset();
    start();
}

void Timer::setPeriod(Seconds period) {
    // With a period of zero, advancing a frozen clock would ring the timer at the same instant
    // without end.
    period_ = std::max<Clock::Duration>(toClockDuration(period), 1ms);
    if (running())
        waitFrom(Clock::sinceStart());
}

void Timer::tick() {
    ++currentCount_;
    if (!isFinished()) {
        // Keep the beat, but do not make up for ticks that a stall has swallowed.
        const Clock::Duration now = Clock::sinceStart();
        // With a period of 100 ms and a tick due at 1000, running at 1030 sets the next for 1100,
        // but running at 1250 sets it for 1350.
        waitFrom(now - due_ < period_ ? due_ : now);
    }
    // The next alarm is already set here, so `onTick` can stop it; it may also destroy the timer,
    // hence the check before members are read again.
    const Lifeline self(*this);
    onTick();
    if (self.alive() && isFinished() && !running())
        onComplete();
}

void Timer::waitFrom(Clock::Duration time) {
    due_ = time + period_;
    alarm_.setAt(due_);
}

namespace {

/// A call that waits for its time.
struct DelayedCall {
    explicit DelayedCall(const Callback<>& call)
        : call(call), alarm([call] {
              // Destroys this entry before the call, so that the call may request itself again.
              // The alarm rings a copy of this function, which keeps the captured `call` alive.
              cancelDelayedCall(call);
              call();
          }) {}

    Callback<> call;
    Alarm alarm;
};

std::list<DelayedCall> delayedCalls;

} // namespace

void delayedCall(Seconds delay, Callback<> call) {
    // Clears entries whose alarm was cancelled by a clock reset; they would otherwise block the
    // same callback for good.
    delayedCalls.remove_if([](const DelayedCall& waiting) { return !waiting.call || !waiting.alarm.isSet(); });
    if (std::ranges::find(delayedCalls, call, &DelayedCall::call) == delayedCalls.end())
        delayedCalls.emplace_back(call).alarm.setIn(delay);
}

void cancelDelayedCall(const Callback<>& call) {
    delayedCalls.remove_if([&](const DelayedCall& waiting) { return waiting.call == call; });
}

} // namespace velquo
