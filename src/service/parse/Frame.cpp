/*
 * Turns frame bytes into fields and back, big parts first: a ten-byte header, then a body made of
 * a base record and the payload. For input, the header has to be read before `parseBase`, because
 * `protocolType` decides which of the two base layouts follows. For output, `encode` builds the
 * body first and the header last.
 */
#include "service/parse/Frame.h"

#include "platform/time/Clock.h"
#include "service/parse/records/PackCmdInVO.h"

namespace velquo {

FrameHeader FrameHeader::read(ByteBuffer& in) {
    // A braced list is evaluated from left to right, so these reads consume the bytes in wire
    // order: 4 + 1 + 1 + 2 + 2 makes the 10 of `SIZE`. `write` must keep the same order.
    return {.len = in.readI32(),
            .magic = in.readI8(),
            .protocolType = PackProtocolType{in.readI8()},
            .appModule = PackModuleType{in.readI16()},
            .commandType = in.readI16()};
}

void FrameHeader::write(ByteBuffer& out) const {
    out.writeI32(len).writeI8(magic).writeI8(codeOf(protocolType)).writeI16(codeOf(appModule)).writeI16(commandType);
}

ByteBaseCommandData ByteBaseCommandData::readCommand(ByteBuffer& in) {
    ByteBaseCommandData base;
    base.userId = in.readI32();
    base.roomId = in.readI32();
    base.sendTime = static_cast<double>(in.readU64());
    base.forwardType = PackCommandForwardType{in.readI8()};
    if (base.forwardType == PackCommandForwardType::FORWARD_SPECIFIC_USERS)
        base.forwardUserList = in.readList(&ByteBuffer::readI32);
    return base;
}

ByteBaseCommandData ByteBaseCommandData::readResponse(ByteBuffer& in) {
    ByteBaseCommandData base;
    base.sendTime = static_cast<double>(in.readU64());
    base.code = in.readI32();
    base.text = in.readUtf();
    base.userId = in.readI32();
    return base;
}

void ByteUnPackData::parseBase() {
    // Anything that is not a command is read with the response layout.
    baseCommandData = protocolType == PackProtocolType::COMMAND_PROTOCOL ? ByteBaseCommandData::readCommand(packData)
                                                                         : ByteBaseCommandData::readResponse(packData);
}

QByteArray ParseUtils::encode(const PackCmdInVO& record, const ByteBuffer& payload) {
    ByteBuffer body;
    body.writeI32(record.userId).writeI32(record.roomId);
    body.writeU64(static_cast<std::uint64_t>(Clock::millisecondsSinceEpoch()));
    body.writeI8(codeOf(record.forwardType));
    if (record.forwardType == PackCommandForwardType::FORWARD_SPECIFIC_USERS)
        body.writeList(record.forwardUserList, &ByteBuffer::writeI32);
    body.writeBytes(payload.bytes());

    // `len` counts the body alone. Without a user list the base record takes 4 + 4 + 8 + 1 = 17
    // bytes, so a payload of 3 gives a `len` of 20 and a frame of 30 bytes.
    const FrameHeader header{.len = static_cast<int>(body.bytes().size()),
                             .magic = record.magic,
                             .protocolType = record.protocolType,
                             .appModule = record.appModule,
                             .commandType = record.commandType};
    ByteBuffer frame;
    header.write(frame);
    return frame.writeBytes(body.bytes()).bytes();
}

} // namespace velquo
