#pragma once

#include "rehearsal/Payload.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace velquo::rehearsal {

/// A module and one of its commands: `{7, 4}` starts a vote.
struct MessageId {
    int module = 0;
    int command = 0;

    auto operator<=>(const MessageId&) const = default;
};

/// One frame of the classroom protocol, in either direction.
struct Message {
    enum Kind : int { COMMAND = 1, RESPONSE = 2, HEART_REPLY = 3, HEART_REQUEST = 4 };
    enum Forward : int { SERVER = 0, SESSION = 1, ROOM = 2, ROOM_BUT_SENDER = 3, LISTED = 4, NOBODY = 5 };

    /// A command as the server forwards it from a user.
    static Message command(MessageId id, const Payload& payload = {}, int userId = 0, int roomId = 1);
    /// The server's own answer.
    static Message reply(MessageId id, const Payload& payload = {});
    static Message error(MessageId id, int code);
    static Message heartReply();

    /// Takes the first frame off a client's byte stream, if it is complete. Throws `std::out_of_range` on nonsense.
    static std::optional<Message> takeFrom(QByteArray& stream);

    [[nodiscard]] QByteArray frame() const;
    /// The base record and the payload, as the server stores a drawing command.
    [[nodiscard]] Payload body() const;
    [[nodiscard]] PayloadReader reader() const { return PayloadReader{payload}; }

    MessageId id;
    QByteArray payload;
    Kind kind = COMMAND;
    int magic = 0;
    int userId = 0;
    qint64 sendTime = QDateTime::currentMSecsSinceEpoch();
    // Of a command only.
    int roomId = 0;
    Forward forward = ROOM;
    std::vector<int> listedUsers;
    /// Of a response only.
    int code = 0;
};

} // namespace velquo::rehearsal
