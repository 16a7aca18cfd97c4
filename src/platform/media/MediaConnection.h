#pragma once

#include "platform/base/Callback.h"
#include "platform/media/NetStatus.h"
#include "platform/media/rtmp/RtmpDialogue.h"
#include "platform/net/TcpSocket.h"

namespace velquo {

/// A connection to an application on a media server. Live streams are made on it and end with it. Handlers run in a
/// later turn than the call that caused them, and may close or drop the connection.
class MediaConnection : public Object {
public:
    enum class Ending { CLOSED_HERE, LOST };

    Callback<const NetStatus&> onStatus;
    /// The address cannot be used, or the peer is no media server.
    Callback<const QString&> onIoError;

    /// Takes an rtmp:// address, or an rtmfp:// address, which is tried as rtmp://. A connection is made only once.
    void connect(const QString& uri);
    /// Ends the connection and its streams without a status.
    void close() { end(Ending::CLOSED_HERE); }

    bool connected() const { return connected_; }
    const QString& uri() const { return uri_; }
    const RtmpAddress& address() const { return address_; }

    /// Adding the same listener again does nothing.
    void whenEnded(Callback<Ending> listener);

private:
    void onBytes(const QByteArray& bytes);
    void onSocketLost(const QString& reason);
    void report(const NetStatus& status);
    void fail(const QString& reason);
    void end(Ending ending);

    QString uri_;
    RtmpAddress address_;
    TcpSocket socket_;
    std::optional<RtmpDialogue> dialogue_;
    std::vector<Callback<Ending>> endListeners_;
    bool connected_ = false;
    bool ended_ = false;
};

} // namespace velquo
