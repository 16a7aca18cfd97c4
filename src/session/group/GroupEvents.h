#pragma once

#include "platform/events/Event.h"

namespace velquo {

/// Asks for the own room to be set up again after the groups have changed.
struct GroupEvent : Event {
    static constexpr EventType INIT_GROUP{"com.events.controller.group.GroupEvent.initGroup"};
    static constexpr EventType CREATE_GROUP{"com.events.controller.group.GroupEvent.createGroup"};
    static constexpr EventType DISSMISS_GROUP{"com.events.controller.group.GroupEvent.dissmissGroup"};

    explicit GroupEvent(EventType type, bool followsReset = false) : Event(type), followsReset(followsReset) {}

    /// The screen has been cleared, so the whiteboard must be drawn again.
    bool followsReset;
};

/// Asks for the room that the own user is leaving to be cleared away.
struct ResetEvent : Event {
    static constexpr EventType RESET{"com.velquo.events.controller.ResetEvent.reset"};

    using Event::Event;
};

/// The own user is in the main room after a change of the groups.
struct RoomEvent : Event {
    static constexpr EventType SELF_JOIN_MAINROOM{"com.velquo.events.controller.room.RoomEvent.selfJoinMainRoom"};

    using Event::Event;
};

/// Asks for a user to be made the leader of a group room.
struct GroupUserItemEvent : Event {
    static constexpr EventType SET_THE_TEAM{"event.GroupUserItemEvent.SET_THE_TEAM"};

    GroupUserItemEvent(EventType type, int roomId, int userId) : Event(type), roomId(roomId), userId(userId) {}

    int roomId;
    int userId;
};

} // namespace velquo
