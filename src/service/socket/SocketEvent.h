#pragma once

#include "platform/events/Event.h"

namespace velquo {

/// The state of the connection to the classroom server.
struct SocketEvent : Event {
    /// Bytes have arrived and are about to be decoded.
    static constexpr EventType SOCKET_DATA{"com.velquo.service.socket.events.SocketEvent.DATA"};
    /// The connection is up and the queued frames are about to be written.
    static constexpr EventType SUCCESS{"com.velquo.service.socket.events.SocketEvent.SUCCESS"};
    static constexpr EventType ERROR{"com.velquo.service.socket.events.SocketEvent.ERROR"};
    /// The server has closed the connection.
    static constexpr EventType CLOSE{"com.velquo.service.socket.events.SocketEvent.CLOSE"};

    using Event::Event;
};

} // namespace velquo
