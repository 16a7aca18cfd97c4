#pragma once

#include "platform/events/Event.h"
#include "service/parse/records/SystemRecords.h"

namespace velquo {

/// The countdown's state has arrived. The client has no clock of its own for it.
struct LibCountDownIngEvent : Event, CountDownState {
    static constexpr EventType OPEN_COUNT_ING{"event.LibCountDownIngEvent.OPEN_COUNT_ING"};

    LibCountDownIngEvent(EventType type, const CountDownState& state) : Event(type), CountDownState(state) {}
};

/// The teacher asks for a state of the countdown to be sent.
struct CountDownViewEvent : Event {
    static constexpr EventType START_COUNT{"event.CountDownViewEvent.START_COUNT"};

    CountDownViewEvent(EventType type, CountConfConst forwardType, SystemConst status, int second,
                       bool totalTimeCache = false)
        : Event(type), forwardType(forwardType), status(status), second(second), totalTimeCache(totalTimeCache) {}

    CountConfConst forwardType;
    SystemConst status;
    int second;
    /// Whether a start remembers its seconds as the total.
    bool totalTimeCache;
};

/// The teacher pauses, continues, closes or restarts the running countdown.
struct CountIngViewEvent : Event {
    static constexpr EventType STOP_AND_PLAYER{"view.CountIngViewEvent.Stop.And.Player"};

    CountIngViewEvent(EventType type, SystemConst status, int second) : Event(type), status(status), second(second) {}

    SystemConst status;
    int second;
};

} // namespace velquo
