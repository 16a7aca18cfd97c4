#pragma once

#include "platform/time/Clock.h"
#include "platform/wiring/Actor.h"
#include "service/socket/ISocketService.h"

#include <algorithm>
#include <optional>

namespace velquo {

/// How the server met an attempt to get the class back.
enum class ServerAnswer { REFUSED, DROPPED };

/// A lost class, from its loss until it is in its room again: when that began, which is also when the class was last in
/// its room, the attempts to get it back and how the server met the last of them, and when the alert is due.
struct Outage {
    /// The alert that the connection is lost comes no later than this after the class was last in its room.
    static constexpr Seconds LONGEST = 2min;
    /// A server that listens again within this time of the loss has the class back.
    static constexpr Seconds RECOVERY_WINDOW = 90s;

    /// The wait after the first failed attempt, which doubles with each further one.
    static constexpr Seconds FIRST_WAIT = 0.5s;
    /// The longest wait after an attempt that did not reach the server: a server that listens again finds the class
    /// back within it.
    static constexpr Seconds LONGEST_WAIT = 4s;
    /// The longest wait after an attempt that the server accepted and then dropped: a server that cannot keep a class
    /// gets fewer and fewer attempts, and a class of clients must not hold it down.
    static constexpr Seconds LONGEST_WAIT_AFTER_A_DROP = 10s;
    /// Each wait is shortened by up to this share, by chance, so that a class that lost its server together does not
    /// come back in the same instant.
    static constexpr double SPREAD = 0.2;

    /// When the alert is due after the class was last in its room: the attempt that follows the end of the window,
    /// after the longest wait of either kind, still has the time of a whole connect to get in.
    static constexpr Seconds ALERT_AFTER =
        RECOVERY_WINDOW + std::max(LONGEST_WAIT, LONGEST_WAIT_AFTER_A_DROP) + ISocketService::CONNECT_LIMIT;
    static_assert(ALERT_AFTER <= LONGEST);

    /// A class that has stood this long since it got back in from an outage, or first entered, is tried again at once
    /// when it is lost, and its waits begin again from the shortest. After a shorter stand they go on from the outage
    /// that it came back from, so that a server that drops each class as soon as it is in gets no more attempts than
    /// one that never lets it in.
    static constexpr Seconds STEADY_STAND = 5s;

    /// An outage that begins at `now`. `previous` is the outage that the class last came back from, if any, and
    /// `stood` how long the class has stood since that return, or since it first entered; none where it has not been
    /// in its room.
    [[nodiscard]] static Outage beginning(Clock::Duration now, const std::optional<Outage>& previous,
                                          std::optional<Seconds> stood);

    /// The wait before the next attempt, which it counts.
    [[nodiscard]] Seconds nextWait(double chance);
    /// How many of `rounds` even rounds up to the alert have passed by `now`: all of them once the alert is due.
    [[nodiscard]] int roundsPassed(Clock::Duration now, int rounds) const;
    [[nodiscard]] Clock::Duration alertDue() const { return began + toClockDuration(ALERT_AFTER); }

    Clock::Duration began{};
    int attempts = 0;
    ServerAnswer lastAnswer = ServerAnswer::REFUSED;
};

/// The wait before attempt `attempt` of an outage, counting from 0; the first comes at once, for a server that has
/// closed one connection and goes on listening.
[[nodiscard]] Seconds retryDelay(int attempt, ServerAnswer lastAnswer, double chance);

/// The one owner of the class's outages. The commands of a lost connection and of a room entry report to it, and it
/// keeps the socket service's count of rounds and its deadline in step with the outage.
class OutageModel : public Actor {
public:
    /// The outage that the class is in; none while it is in its room, and before it first tried to get in.
    [[nodiscard]] const std::optional<Outage>& outage() const { return outage_; }

    /// Takes in a connection that has just failed or been closed: begins an outage where the class was in its room
    /// or has never been, notes how the server met the attempt, and counts the rounds that have passed.
    void lost();
    /// The wait before the next attempt of the outage, which it counts.
    [[nodiscard]] Seconds nextWait();
    /// The class is in its room: a later loss is a new outage. Only a return from an outage, or the first entry,
    /// begins a stand; a change of room is made by a class that stands already.
    void entered();
    /// The class has ended or is left: what stays of its connection is not given up at its deadline, and the next
    /// class begins afresh.
    void forget();

private:
    void begin(Clock::Duration now);

    Inject<ISocketService> socketService{this};
    std::optional<Outage> outage_;
    /// The outage that the class came back from last.
    std::optional<Outage> previous_;
    /// When the class last got back in from an outage, or first entered; none while it is out.
    std::optional<Clock::Duration> standingSince_;
};

} // namespace velquo
