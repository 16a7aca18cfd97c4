#pragma once

#include "events/packer/BaseSendEvent.h"
#include "platform/events/Event.h"
#include "service/parse/records/MeetingRecords.h"

#include <chrono>
#include <variant>

namespace velquo {

// From the server.

/// The login has been answered, the session has been closed, or a user has dropped out.
struct PackMeetingEvent : Event {
    static constexpr EventType PACK_MEETING_CONNECTED{"PackMeetingEvent.MEETING_CONNECTED"};
    static constexpr EventType PACK_MEETING_CLOSED{"PackMeetingEvent.MEETING_CLOSED"};
    static constexpr EventType PACK_MEETING_DISCONNECT{"PackMeetingEvent.MEETING_DISCONNECT"};

    using Payload = std::variant<std::monostate, LoginReply, DroppedUser>;

    explicit PackMeetingEvent(EventType type, Payload obj = {}) : Event(type), obj(std::move(obj)) {}

    Payload obj;
};

/// The server has sent a notice.
struct PackMessageNotifyEvent : Event {
    static constexpr EventType PACK_MESSAGE_NOTIFY{"PackMessageNotifyEvent.PACK_MESSAGE_NOTIFY"};

    PackMessageNotifyEvent(EventType type, ServerNotice obj) : Event(type), obj(std::move(obj)) {}

    ServerNotice obj;
};

/// A heartbeat has been answered.
struct PackHeartBeatEvent : Event {
    static constexpr EventType HEART{"com.velquo.events.packer.beat.PackHeartBeatEvent.heart"};

    PackHeartBeatEvent(EventType type, std::chrono::milliseconds time) : Event(type), time(time) {}

    /// The round trip.
    std::chrono::milliseconds time;
};

// To the server.

/// Connects to the classroom server and logs in.
struct PackMeetingToServerEvent : Event {
    static constexpr EventType CONNECT{"PackMeetingToServerEvent.CONNECT"};

    PackMeetingToServerEvent(EventType type, UserVO userVo, MeetingVO meetingVo)
        : Event(type), userVo(std::move(userVo)), meetingVo(std::move(meetingVo)) {}

    UserVO userVo;
    MeetingVO meetingVo;
};

/// A heartbeat is due.
struct PackSystemToServerHeartBeatEvent : BaseSendEvent {
    static constexpr EventType BEAT{"PackSystemToServerHeartBeatEvent.BEAT"};

    using BaseSendEvent::BaseSendEvent;
};

} // namespace velquo
