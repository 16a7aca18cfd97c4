#pragma once

#include "platform/events/Event.h"
#include "service/constants/AlertConstants.h"

namespace velquo {

/// The server has answered with a negative result code.
struct PackErrorMessageEvent : Event {
    static constexpr EventType PACK_ERROR_MESSAGE{"PackErrorMessageEvent.PACK_ERROR_MESSAGE"};

    PackErrorMessageEvent(EventType type, ErrorConstants obj) : Event(type), obj(obj) {}

    ErrorConstants obj;
};

} // namespace velquo
