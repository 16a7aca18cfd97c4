#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace velquo {

/// News of a named media connection, or the request to open one.
struct NetConnectEvent : Event {
    static constexpr EventType SUCCESS{"nc.connect.success"};
    /// The connection failed, got no answer in time, or was closed by the server.
    static constexpr EventType ERROR{"nc.error"};
    static constexpr EventType BUFFER_TIME_RESET{"nc.BufferTimeReset"};
    static constexpr EventType CONNECT{"nc.connect"};
    static constexpr EventType FAILED{"nc.failed"};
    static constexpr EventType NETWORK_CHANGE{"nc.netWorkChange"};
    /// A connection that was up has gone down, and is being opened again. Follows the error.
    static constexpr EventType INTERRUPTED{"nc.interrupted"};
    /// A connection has been down for `StreamService::LONG_OUTAGE`, and is still being opened again.
    static constexpr EventType STILL_DOWN{"nc.stillDown"};
    /// A connection that had gone down is up again. Follows the success.
    static constexpr EventType RESTORED{"nc.restored"};

    NetConnectEvent(EventType type, QString name) : Event(type), name(std::move(name)) {}

    QString name;
    QString streamFarId;
    QString uri;
};

} // namespace velquo
