#pragma once

#include "platform/media/NetStatus.h"
#include "platform/media/rtmp/RtmpAddress.h"
#include "platform/media/rtmp/RtmpChunks.h"

#include <vector>

namespace velquo {

/// The client's side of an RTMP connection, without a socket: handshake, connect, and answers to pings.
class RtmpDialogue {
public:
    /// What some received bytes led to.
    struct Reaction {
        QByteArray reply;
        std::vector<NetStatus> statuses;
    };

    explicit RtmpDialogue(RtmpAddress address) : address_(std::move(address)) {}

    /// The bytes that open the dialogue.
    static QByteArray greeting();

    /// Throws RtmpError.
    Reaction receive(const QByteArray& bytes);

private:
    enum class Phase { AWAITING_GREETING, AWAITING_ECHO, OPEN };

    void shakeHands(Reaction& reaction);
    QByteArray connectCommand() const;
    void answer(const RtmpMessage& message, Reaction& reaction);
    void acknowledge(qsizetype byteCount, Reaction& reaction);

    RtmpAddress address_;
    Phase phase_ = Phase::AWAITING_GREETING;
    QByteArray handshake_;
    RtmpChunkReader chunks_;
    std::uint32_t received_ = 0;
    std::uint32_t acknowledged_ = 0;
    std::optional<std::uint32_t> window_;
};

} // namespace velquo
