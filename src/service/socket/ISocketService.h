#pragma once

#include "platform/base/Callback.h"
#include "platform/time/Clock.h"

#include <QByteArray>
#include <QString>

#include <optional>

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

    /// How long a class must stay up after its login was accepted before a loss counts as a new outage.
    static constexpr Seconds STANDING_TIME = 30s;

    /// The attempts to get a lost class back, from its loss until a class stands again.
    struct Outage {
        /// When the class was lost, on the client's clock.
        Clock::Duration since{};
        int attempts = 0;
        /// Whether the last attempt reached the server, which then dropped it.
        bool wasAccepted = false;
    };

    /// The rounds of attempts that have passed since the class was lost. The session layer counts them; the service
    /// starts again from 0 once a class has stood for `STANDING_TIME`, and at `disConnect`.
    int conect_times = 0;
    /// When the session layer gives up.
    int conect_max_times = 3;
    /// None while the class stands, or has not been lost yet. The service clears it where it clears `conect_times`,
    /// and notes in it whether an attempt reached the server.
    std::optional<Outage> outage;
};

} // namespace velquo
