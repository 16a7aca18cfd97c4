/*
 * Keeps pending alarms in a map ordered by time and then serial number, and rings them from one
 * single-shot Qt timer or, while the clock is frozen, from `advance`. Setting an alarm stores its
 * slot in the alarm and a plain pointer to it in the map, so a destroyed alarm has to cancel
 * itself first. In real time, `add` starts the timer for the earliest alarm, and `wake` rings what
 * is due and starts the timer again.
 */
#include "platform/time/Clock.h"

#include "platform/events/EventLoop.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <map>

namespace velquo {

using namespace std::chrono;

/// The state behind the clock: the alarms in order of time, and the one system timer that wakes for the first.
class Schedule {
public:
    /// Never destroyed, because static objects cancel their alarms while the process ends.
    static Schedule& instance() {
        // A union does not destroy its members by itself, so the empty destructor leaves the
        // schedule usable during static destruction.
        static union Immortal {
            Schedule schedule{};
            ~Immortal() {}
        } immortal;
        return immortal.schedule;
    }

    [[nodiscard]] Clock::Duration time() const {
        return frozen_ ? frozen_->time : duration_cast<Clock::Duration>(steady_clock::now() - start_);
    }

    [[nodiscard]] bool isFrozen() const { return frozen_.has_value(); }

    [[nodiscard]] milliseconds date() const {
        return frozen_ ? frozen_->dateAtStart + floor<milliseconds>(frozen_->time)
                       : milliseconds(QDateTime::currentMSecsSinceEpoch());
    }

    void freeze(milliseconds date) {
        const Clock::Duration now = time();
        // Holds the date that belongs to clock time zero, so that `date` only has to add the
        // frozen time: frozen at 5 s with a date of 100 s, it keeps 95 s.
        frozen_ = {now, date - floor<milliseconds>(now)};
    }

    void advance(Clock::Duration step) {
        const Clock::Duration end = frozen_.value().time + step;
        // Asked anew each round, because a ringing alarm may set or cancel others, or reset the
        // clock and so unfreeze it.
        while (frozen_ && isDue(end)) {
            // An alarm may be set for a time already past; the maximum keeps the clock from
            // running backwards.
            frozen_->time = std::max(frozen_->time, alarms_.begin()->first.first);
            ringFirst();
        }
        if (frozen_)
            frozen_->time = std::max(frozen_->time, end);
    }

    void reset() {
        while (!alarms_.empty())
            remove(*alarms_.begin()->second);
        // Must come before the unfreezing, since `time` still has to give the frozen time. A clock
        // frozen at 5 s gets a start 5 s ago and runs on from there.
        start_ = steady_clock::now() - time();
        frozen_.reset();
    }

    void add(Alarm& alarm, Clock::Duration time) {
        alarm.slot_ = {time, ++serial_};
        const auto entry = alarms_.emplace(*alarm.slot_, &alarm).first;
        // Only a new earliest alarm changes when to wake. After a removal the timer may fire
        // early, finds nothing due and is started again.
        if (entry == alarms_.begin())
            wakeForFirst();
    }

    void remove(Alarm& alarm) { alarms_.erase(*std::exchange(alarm.slot_, std::nullopt)); }

private:
    struct Frozen {
        Clock::Duration time;
        milliseconds dateAtStart;
    };

    [[nodiscard]] bool isDue(Clock::Duration time) const {
        return !alarms_.empty() && alarms_.begin()->first.first <= time;
    }

    void ringFirst() {
        Alarm& alarm = *alarms_.begin()->second;
        // Taken out before it rings, so that the function finds the alarm unset and may set it
        // again.
        remove(alarm);
        guarded(std::function(alarm.ring_)); // A copy, because ringing may destroy the alarm.
    }

    void wake() {
        // Read once, so that an alarm which keeps setting itself a little later cannot hold this
        // loop for ever.
        const Clock::Duration now = time();
        while (!frozen_ && isDue(now))
            ringFirst();
        wakeForFirst();
    }

    void wakeForFirst() {
        if (frozen_ || alarms_.empty() || !QCoreApplication::instance())
            return;
        // Rounded up, since a wait of 1.2 ms cut to 1 ms would wake before the alarm is due. Waits
        // beyond an hour are taken in stages.
        const milliseconds wait = ceil<milliseconds>(alarms_.begin()->first.first - time());
        systemTimer().start(std::clamp<milliseconds>(wait, 0ms, 1h));
    }

    QTimer& systemTimer() {
        if (!timer_) {
            timer_ = std::make_unique<QTimer>(QCoreApplication::instance()).release(); // Its parent owns it.
            timer_->setSingleShot(true);
            timer_->setTimerType(Qt::PreciseTimer);
            timer_->callOnTimeout([this] { wake(); });
        }
        return *timer_;
    }

    steady_clock::time_point start_ = steady_clock::now();
    std::optional<Frozen> frozen_;
    std::map<Alarm::Slot, Alarm*> alarms_;
    std::uint64_t serial_ = 0;
    QPointer<QTimer> timer_;
};

Clock::Duration Clock::sinceStart() {
    return Schedule::instance().time();
}

bool Clock::isFrozen() {
    return Schedule::instance().isFrozen();
}

qint64 Clock::millisecondsSinceEpoch() {
    return Schedule::instance().date().count();
}

void Clock::freeze(const QDateTime& now) {
    Schedule::instance().freeze(milliseconds(now.isValid() ? now.toMSecsSinceEpoch() : millisecondsSinceEpoch()));
}

void Clock::advance(Seconds step) {
    Schedule::instance().advance(toClockDuration(step));
}

void Clock::reset() {
    Schedule::instance().reset();
}

void Alarm::setAt(Clock::Duration time) {
    cancel();
    Schedule::instance().add(*this, time);
}

void Alarm::setIn(Seconds delay) {
    setAt(Clock::sinceStart() + toClockDuration(delay));
}

void Alarm::cancel() {
    if (slot_)
        Schedule::instance().remove(*this);
}

Clock::Duration toClockDuration(Seconds duration) {
    // The comparison is false for NaN, which thus becomes zero like a negative duration. The upper
    // limit is applied before rounding, so that the count of microseconds cannot overflow.
    return duration > 0s ? round<Clock::Duration>(std::min<Seconds>(duration, years(100))) : Clock::Duration::zero();
}

} // namespace velquo
