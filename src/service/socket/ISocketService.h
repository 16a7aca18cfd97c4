#pragma once

#include "platform/base/Callback.h"
#include "platform/time/Clock.h"

#include <QByteArray>
#include <QString>

namespace velquo {

struct PackCmdInVO;

/// The connection to the classroom server.
class ISocketService {
public:
    virtual ~ISocketService() = default;

    /// Replaces the connection, and drops a retry that waits. The outcome arrives as a `SocketEvent`.
    virtual void connect(const QString& host, int port) = 0;
    /// Ends the class's connection without an event, and forgets its queued frames and its retries.
    virtual void disConnect() = 0;
    /// Calls `retry` after `delay` unless `connect` or `disConnect` comes first. Replaces a retry that waits.
    virtual void retryAfter(Seconds delay, Callback<> retry) = 0;
    [[nodiscard]] virtual bool connected() const = 0;

    /// The record's frame; empty when it cannot be encoded.
    [[nodiscard]] virtual QByteArray encode(PackCmdInVO& record) = 0;
    /// Sends a frame, or queues it until the connection is up.
    virtual void callRemote(const QByteArray& frame) = 0;

    /// The retries since the last login that the server accepted. The session layer counts them up.
    int conect_times = 0;
    /// When the session layer gives up.
    int conect_max_times = 3;
};

} // namespace velquo
