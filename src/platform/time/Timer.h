#pragma once

#include "platform/base/Callback.h"
#include "platform/time/Clock.h"

namespace velquo {

/// Ticks at a period, for ever or a number of times. It is held by value and so ends with its owner; a tick may
/// change, stop or destroy it.
class Timer : public Object {
public:
    static constexpr int FOR_EVER = 0;

    explicit Timer(Seconds period = 1s, int repeatCount = FOR_EVER, Callback<> tick = {});

    Callback<> onTick;
    /// Follows the last tick.
    Callback<> onComplete;

    /// Does nothing while the timer runs; after `stop` it goes on counting where it was.
    void start();
    void stop() { alarm_.cancel(); }
    /// Stops, and counts from the beginning at the next start.
    void reset();
    void restart();

    [[nodiscard]] bool running() const { return alarm_.isSet(); }
    /// The number of ticks so far: 1 inside the first.
    [[nodiscard]] int currentCount() const { return currentCount_; }

    [[nodiscard]] Seconds period() const { return period_; }
    /// A running timer waits the whole new period from now.
    void setPeriod(Seconds period);

    [[nodiscard]] int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int repeatCount) { repeatCount_ = repeatCount; }

private:
    void tick();
    void waitFrom(Clock::Duration time);
    [[nodiscard]] bool isFinished() const { return repeatCount_ > 0 && currentCount_ >= repeatCount_; }

    Clock::Duration period_{};
    Clock::Duration due_{};
    int repeatCount_;
    int currentCount_ = 0;
    Alarm alarm_{[this] { tick(); }};
};

/// Calls `call` once after `delay`. While the same callback is waiting, a further request does nothing.
void delayedCall(Seconds delay, Callback<> call);
void cancelDelayedCall(const Callback<>& call);

} // namespace velquo
