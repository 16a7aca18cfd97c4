#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace velquo {

/// A line of the marquee: a nickname followed by a text.
struct MessageVO {
    int id = 0;
    int type = 0;
    QString msg{};
    int userId = 0;
    QString userName{};
};

/// A notice for the user.
struct MessageEvent : Event {
    static constexpr EventType SERVER_VERSION{"com.velquo.events.message.MessageEvent"};
    /// Carries `msgVo`.
    static constexpr EventType MARQUEE{"com.velquo.events.message.marquee"};
    /// A line for the chat; `msg` is markup.
    static constexpr EventType SYSTEM_TIP{"com.velquo.events.message.systemTip"};

    MessageEvent(EventType type, MessageVO line) : Event(type), msgVo(std::move(line)) {}
    MessageEvent(EventType type, QString msg, double timestamp = 0)
        : Event(type), msg(std::move(msg)), timestamp(timestamp) {}

    MessageVO msgVo;
    QString msg;
    /// When the server sent it, in milliseconds since 1970.
    double timestamp = 0;
};

} // namespace velquo
