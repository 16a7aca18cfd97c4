#pragma once

#include "platform/events/Event.h"

namespace velquo {

/// Starts the way into the classroom.
struct ConnectServiceEvent : Event {
    static constexpr EventType CONNECT_SERVICES{"ConnectServiceEvent.CONNECT_SERVICES"};

    using Event::Event;
};

/// The own user is in its room with the room's data, the users and the rooms: the way in has ended, the first time or
/// after a lost connection.
struct RoomEnteredEvent : Event {
    static constexpr EventType ENTERED{"com.velquo.events.controller.RoomEnteredEvent.entered"};

    using Event::Event;
};

/// Asks for a user's audio and video to be opened as far as they are on.
struct CheckUserStreamsEvent : Event {
    static constexpr EventType CHECK_AUDIO_VIDEO{"com.velquo.events.controller.CheckUserStreamsEvent.checkAudioVideo"};

    CheckUserStreamsEvent(EventType type, int roomId, int userId) : Event(type), roomId(roomId), userId(userId) {}

    int roomId;
    int userId;
};

/// Asks for the main teacher's card and streams to be refreshed.
struct MaintTeacherEvent : Event {
    static constexpr EventType INIT{"com.velquo.events.view.MaintTeacherEvent.init"};

    using Event::Event;
};

} // namespace velquo
