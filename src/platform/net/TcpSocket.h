#pragma once

#include "platform/base/Callback.h"
#include "platform/time/Clock.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace velquo {

/// A TCP client connection. Every handler runs in a later turn than the call that caused it, and may close or destroy
/// the socket. A lost connection reports exactly one of `closed` and `failed`, after its last data.
class TcpSocket {
public:
    struct Handlers {
        Callback<> connected{};
        Callback<const QByteArray&> received{};
        /// The peer ended the connection.
        Callback<> closed{};
        /// The connection could not be made or broke; the argument says why.
        Callback<const QString&> failed{};
    };

    TcpSocket();
    ~TcpSocket();

    /// Closes the previous connection, if any, and starts a new one.
    void connect(const QString& host, int port, Handlers handlers);
    /// Ends the connection without any report. What was written is still delivered.
    void close();
    bool connected() const;
    /// Sends the bytes at once; without a connection they are dropped.
    void write(const QByteArray& bytes);

    /// How long a connection may go without a sign of its peer before it fails, whether it writes or not. A peer
    /// that is there but says nothing keeps the connection: its system answers for it.
    static constexpr Seconds DEAD_PEER_LIMIT = 40s;
    /// For tests: the limit for connections made from now on.
    static void setDeadPeerLimit(Seconds limit);

private:
    class Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace velquo
