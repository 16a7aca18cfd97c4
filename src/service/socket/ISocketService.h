#pragma once

#include "platform/base/Callback.h"
#include "platform/time/Clock.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velquo {

struct PackCmdInVO;

/// How far a connection to the classroom server has got.
enum class SocketStage {
    /// None has been asked for since the last `disConnect`.
    NONE,
    CONNECTING,
    /// Connected, and no login has been written.
    OPEN,
    /// The login has been written and the server has not answered it: all else waits.
    AWAITING_LOGIN,
    /// The server has refused the login: all else waits still.
    LOGIN_REFUSED,
    LOGGED_IN,
};

/// The connection to the classroom server. It reports what happens to it as `SocketEvent`s and runs the timers that it
/// is given; what a loss means for the class is for the session to say.
class ISocketService {
public:
    /// How long a connect may take. On loopback or a local network it takes milliseconds; a connect that the network
    /// swallows would wait minutes for the system's limit while the server may be back.
    static constexpr Seconds CONNECT_LIMIT = 5s;

    virtual ~ISocketService() = default;

    /// Replaces the connection, and drops a retry that waits. The outcome arrives as a `SocketEvent`.
    virtual void connect(const QString& host, int port) = 0;
    /// Ends the class's connection without an event, and forgets its queued frames, its retry and its deadline.
    virtual void disConnect() = 0;
    /// Calls `retry` after `delay` unless `connect` or `disConnect` comes first. Replaces a retry that waits.
    virtual void retryAfter(Seconds delay, Callback<> retry) = 0;
    /// At `time` on the client's clock, whatever is under way, a connect, a login, a room entry or a retry's wait, is
    /// given up and reported as an error. None lifts it; `connect` keeps it, `disConnect` forgets it.
    virtual void failAt(std::optional<Clock::Duration> time) = 0;
    [[nodiscard]] virtual bool connected() const = 0;
    /// How far the connection has got; a lost one stays where it was lost until the next `connect`.
    [[nodiscard]] virtual SocketStage stage() const = 0;

    /// The record's frame; empty when it cannot be encoded.
    [[nodiscard]] virtual QByteArray encode(PackCmdInVO& record) = 0;
    /// Sends a frame, or queues it until the connection is up.
    virtual void callRemote(const QByteArray& frame) = 0;

    /// The rounds of attempts to get the class back that have passed in its present outage, which the session keeps.
    int conect_times = 0;
    /// When the session gives up.
    int conect_max_times = 3;
};

} // namespace velquo
