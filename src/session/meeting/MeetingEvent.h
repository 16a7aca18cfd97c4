#pragma once

#include "platform/events/Event.h"
#include "session/meeting/TopStatusVO.h"

namespace velquo {

/// A change of the session's state.
struct MeetingEvent : Event {
    /// The session mode or the own room may have changed. The mapped command fills in `roomId` and `statusvo` before
    /// the views hear the event.
    static constexpr EventType MEETING_MODE_CHANGE{"com.velquo.events.meeting.MeetingEvent.meetingModeChange"};
    /// `value` is the code of the new `MeetingStatus`.
    static constexpr EventType MEETING_STATUS_CHANGE{"com.velquo.events.meeting.MeetingEvent.meetingStatusChange"};

    explicit MeetingEvent(EventType type, int value = 0) : Event(type), value(value) {}

    int value;
    int roomId = 0;
    TopStatusVO statusvo;
};

} // namespace velquo
