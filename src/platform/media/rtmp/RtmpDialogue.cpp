/*
 * Turns received bytes into the reply to send and the statuses to report. receive() collects bytes
 * for shakeHands() until the server's greeting and echo are in, and from then on feeds them to the
 * chunk reader, whose whole messages go to answer(). Each call ends by counting its bytes in
 * acknowledge(). Replies gather in one Reaction, in the order in which they must be sent.
 */
#include "platform/media/rtmp/RtmpDialogue.h"

#include "platform/media/rtmp/Amf0.h"
#include "platform/media/rtmp/BigEndian.h"

#include <QRandomGenerator>

namespace velquo {
namespace {

using Type = RtmpMessage::Type;

constexpr char VERSION = 3;
constexpr qsizetype HANDSHAKE_SIZE = 1536;
constexpr std::uint32_t PING = 6;
constexpr std::uint32_t PONG = 7;
constexpr double CONNECT_TRANSACTION = 1;

/// The status that a command of the server carries: its name, transaction and one more value come first.
std::optional<NetStatus> statusOf(const std::vector<amf0::Value>& command) {
    const auto* name = command.empty() ? nullptr : std::get_if<QString>(&command.front());
    if (!name || (*name != "_result" && *name != "_error" && *name != "onStatus"))
        return std::nullopt;
    NetStatus status{amf0::textOf(command.back(), u"code"), amf0::textOf(command.back(), u"description")};
    if (*name == "_error" && !status.endsConnection())
        status.code = NetStatus::CONNECT_REJECTED;
    // A result without a code, such as one whose last value is no object, is no status.
    return status.code.isEmpty() ? std::nullopt : std::optional(status);
}

} // namespace

// One version byte and 1536 more: 9 bytes to begin with and 382 times 4 random ones make 1537.
QByteArray RtmpDialogue::greeting() {
    QByteArray bytes = VERSION + QByteArray(8, 0); // The time, and four bytes that must be zero.
    while (bytes.size() <= HANDSHAKE_SIZE)
        bytes += bigEndian(QRandomGenerator::global()->generate(), 4);
    return bytes;
}

RtmpDialogue::Reaction RtmpDialogue::receive(const QByteArray& bytes) {
    Reaction reaction;
    if (phase_ == Phase::OPEN) {
        chunks_.feed(bytes);
    } else {
        handshake_ += bytes;
        shakeHands(reaction);
    }
    while (const auto message = chunks_.next())
        answer(*message, reaction);
    // Runs after the answers, so a window that came in the same bytes already counts.
    acknowledge(bytes.size(), reaction);
    return reaction;
}

void RtmpDialogue::shakeHands(Reaction& reaction) {
    if (!handshake_.isEmpty() && handshake_.front() != VERSION)
        throw RtmpError("The server does not speak RTMP");
    if (phase_ == Phase::AWAITING_GREETING && handshake_.size() > HANDSHAKE_SIZE) {
        // The echo is the server's greeting without its version byte.
        reaction.reply += handshake_.sliced(1, HANDSHAKE_SIZE);
        phase_ = Phase::AWAITING_ECHO;
    }
    // Not an else, as one read may bring both parts. From 3073 bytes on, version, greeting and
    // echo are complete, and what follows already belongs to chunks.
    if (handshake_.size() > 2 * HANDSHAKE_SIZE) {
        reaction.reply += connectCommand();
        chunks_.feed(std::exchange(handshake_, {}).sliced(1 + 2 * HANDSHAKE_SIZE));
        phase_ = Phase::OPEN;
    }
}

QByteArray RtmpDialogue::connectCommand() const {
    const amf0::Properties target{{"app", address_.application}, {"tcUrl", address_.url()}, {"objectEncoding", 0.0}};
    return toChunks({Type::COMMAND, amf0::encode({QString("connect"), CONNECT_TRANSACTION, target})});
}

void RtmpDialogue::answer(const RtmpMessage& message, Reaction& reaction) {
    switch (message.type) {
    case Type::WINDOW_SIZE: window_ = fromBigEndian(message.body.left(4)); break;
    case Type::PEER_BANDWIDTH: reaction.reply += toChunks({Type::WINDOW_SIZE, message.body.left(4)}); break;
    case Type::USER_CONTROL:
        // The pong returns whatever followed the two-byte event type of the ping.
        if (fromBigEndian(message.body.left(2)) == PING)
            reaction.reply += toChunks({Type::USER_CONTROL, bigEndian(PONG, 2) + message.body.mid(2)});
        break;
    case Type::COMMAND:
        if (auto status = statusOf(amf0::decode(message.body)))
            reaction.statuses.push_back(std::move(*status));
        break;
    default: break;
    }
}

void RtmpDialogue::acknowledge(qsizetype byteCount, Reaction& reaction) {
    // The count includes the handshake and wraps at 32 bits; the unsigned subtraction below stays
    // right across that: 10 - 4294967290 gives 16.
    received_ += static_cast<std::uint32_t>(byteCount);
    if (window_ && received_ - acknowledged_ >= *window_) {
        reaction.reply += toChunks({Type::ACKNOWLEDGEMENT, bigEndian(received_, 4)});
        acknowledged_ = received_;
    }
}

} // namespace velquo
