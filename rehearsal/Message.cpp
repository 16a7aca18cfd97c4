/*
 * Builds the frames of the classroom protocol and cuts them out of a byte stream. `frame` puts the
 * header before what `body` lays out, and the layout depends on the kind; `takeFrom` undoes this
 * for frames with a command's layout.
 */
#include "rehearsal/Message.h"

#include <stdexcept>

namespace velquo::rehearsal {

namespace {
// Four bytes of length, one each of magic and kind, two each of module and command. The length
// counts the body alone.
constexpr qsizetype HEADER_SIZE = 10;
}

Message Message::command(MessageId id, const Payload& payload, int userId, int roomId) {
    return {.id = id, .payload = payload.bytes(), .userId = userId, .roomId = roomId};
}

Message Message::reply(MessageId id, const Payload& payload) {
    return {.id = id, .payload = payload.bytes(), .kind = RESPONSE};
}

Message Message::error(MessageId id, int code) {
    return {.id = id, .kind = RESPONSE, .code = code};
}

Message Message::heartReply() {
    return {.id = {20, 0}, .kind = HEART_REPLY};
}

std::optional<Message> Message::takeFrom(QByteArray& stream) {
    if (stream.size() < HEADER_SIZE)
        return std::nullopt;
    const qsizetype length = PayloadReader{stream.first(4)}.i32();
    if (length < 0)
        throw std::out_of_range("a frame has a negative length");
    // With a length of 20, the frame is complete at 30 bytes; until then the stream stays
    // untouched.
    if (stream.size() < HEADER_SIZE + length)
        return std::nullopt;

    PayloadReader in{stream.sliced(4, HEADER_SIZE - 4 + length)};
    // The reader has its own copy, so the frame can go before it is parsed. If parsing throws, the
    // stream already starts at the next frame.
    stream.remove(0, HEADER_SIZE + length);

    // A client starts every body with the command base record, whatever the frame's kind.
    Message message;
    message.magic = in.i8();
    message.kind = Kind{in.i8()};
    message.id = {in.i16(), in.i16()};
    message.userId = in.i32();
    message.roomId = in.i32();
    message.sendTime = in.t64();
    message.forward = Forward{in.i8()};
    if (message.forward == LISTED)
        for (int left = in.i32(); left > 0; --left)
            message.listedUsers.push_back(in.i32());
    message.payload = in.rest();
    return message;
}

Payload Message::body() const {
    Payload body;
    // Answers carry a code and an empty text instead of room and forwarding; a heart request takes
    // the command layout below.
    if (kind == RESPONSE || kind == HEART_REPLY)
        return body.t64(sendTime).i32(code).utf("").i32(userId).add(payload);

    body.i32(userId).i32(roomId).t64(sendTime).i8(forward);
    if (forward == LISTED) {
        body.i32(std::ssize(listedUsers));
        for (const int user : listedUsers)
            body.i32(user);
    }
    return body.add(payload);
}

QByteArray Message::frame() const {
    const Payload content = body();
    return Payload{}.i32(content.bytes().size()).i8(magic).i8(kind).i16(id.module).i16(id.command).add(content).bytes();
}

} // namespace velquo::rehearsal
