/*
 * Turns a chat line into a payload and back, field for field in one order: two user ids, nickname,
 * content, content type, time. The time crosses as text and is a number on both sides. Reading
 * ends in an event that carries the line.
 */
#include "events/packer/PackChatEvents.h"
#include "platform/base/Numbers.h"
#include "service/parse/packers/ModulePackers.h"

namespace velquo {

void ChatPacker::writePayload(const PackCmdInVO& record, ByteBuffer& out) const {
    if (PackChatType{record.commandType} != PackChatType::SEND_MESSAGE)
        return;
    const auto& line = as<PackChatCmdIn_1>(record);
    out.writeI32(line.userId).writeI32(line.toUserId).writeUtf(line.nickName).writeUtf(line.content);
    out.writeI32(codeOf(line.contentType)).writeUtf(numberText(line.timeStamp));
}

void ChatPacker::readPayload(int, const ByteBaseCommandData&, ByteBuffer& in) {
    PackChatCmdOut_1 line;
    line.userId = in.readI32();
    line.toUserId = in.readI32();
    line.nickName = in.readUtf();
    line.content = in.readUtf();
    line.contentType = ChatContentType{in.readI32()};
    line.timeStamp = toNumber(in.readUtf());
    dispatch(PackChatEvent{PackChatEvent::PACK_CHAT_RECEIVE, std::move(line)});
}

} // namespace velquo
