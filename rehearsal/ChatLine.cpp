/*
 * Turns a chat message into a `ChatLine` and back; both directions must keep the same order of
 * fields, since the payload does not name them.
 */
#include "rehearsal/ChatLine.h"

namespace velquo::rehearsal {

ChatLine ChatLine::read(const Message& message) {
    PayloadReader fields = message.reader();
    ChatLine line;
    line.userId = fields.i32();
    line.toUserId = fields.i32();
    line.nickName = fields.utf();
    line.content = fields.utf();
    line.type = ChatContentType{fields.i32()};
    // The time travels as decimal text; text that is no number gives 0.
    line.timeStamp = fields.utf().toLongLong();
    return line;
}

Payload ChatLine::payload() const {
    return Payload{}
        .i32(userId)
        .i32(toUserId)
        .utf(nickName)
        .utf(content)
        .i32(codeOf(type))
        .utf(QString::number(timeStamp));
}

} // namespace velquo::rehearsal
