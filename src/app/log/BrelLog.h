/*
 * Holds process-wide debug counts and logs the changes made through their methods. A counter's add
 * goes through set, so both respect the minimum, whereas the user item count is a plain integer
 * with two helpers that change and log it.
 */
#pragma once

#include <QMap>
#include <QString>

#include <limits>

namespace velquo {

/// A count of live animated views that logs each change on the "ui" channel.
class LoggedCounter {
public:
    // As the smallest int it never wins the comparison in set, so such a count may fall below
    // zero.
    static constexpr int UNBOUNDED = std::numeric_limits<int>::min();

    constexpr LoggedCounter(const char* text, int minimum = UNBOUNDED, const char* tag = "BrelLog")
        : text_(text), tag_(tag), minimum_(minimum) {}

    [[nodiscard]] int value() const { return value_; }
    void set(int value);
    // With a value and minimum of 0, add(-1) stores and logs 0; an unbounded counter would go to
    // -1.
    void add(int change) { set(value_ + change); }

private:
    // Both texts are kept as bare pointers, so they must outlive the counter, as string literals
    // do.
    const char* text_;
    const char* tag_;
    int minimum_;
    int value_ = 0;
};

/// Debug counters that show whether animated views are released.
struct BrelLog {
    static inline LoggedCounter userNameAudio{"EnterFrame userNameAudio"};
    static inline LoggedCounter userAudio{"EnterFrame userAudio", 0};
    static inline LoggedCounter userJoinMc{"EnterFrame UserJoinMc", 0};
    static inline LoggedCounter kidsAnmContainer{"EnterFrame KidsAnmContainer"};
    static inline LoggedCounter frameShape{"EnterFrame FrameShape"};
    static inline LoggedCounter rSLPreloader{"EnterFrame RSLPreloader"};
    static inline LoggedCounter waitingRing{"EnterFrame WaitingRing"};
    static inline LoggedCounter marqueeSpNum{"EnterFrame MarqueeSp"};
    static inline LoggedCounter audioEnterFrame{"EnterFrame userItemAudio", 0};
    static inline LoggedCounter animationViewNum{"AnimationView", LoggedCounter::UNBOUNDED, "EnterFrame"};

    // Has no lower bound, and changing it directly logs nothing.
    static inline int userItemNum = 0;
    static inline QMap<QString, int> dicEnterNum;

    // The increment comes before the call, so the log shows the new count.
    static void logUserItemJia() { logTheuserItemNum(++userItemNum); }
    static void logUserItemJian() { logTheuserItemNum(--userItemNum); }
    static void logTheuserItemNum(int num);
};

} // namespace velquo
