/*
 * Frames outgoing records and opens incoming frames, leaving the payload to hooks that the module
 * packers override. On the way in the base record is parsed first, since its code decides whether
 * the payload is read at all.
 */
#include "service/parse/packers/ModulePacker.h"

#include "app/log/Logger.h"
#include "events/packer/PackErrorMessageEvent.h"

namespace velquo {

QByteArray ModulePacker::pack(const PackCmdInVO& record) {
    ByteBuffer payload;
    writePayload(record, payload);

    // The copy keeps just the `PackCmdInVO` part, so the payload has to be written from `record`.
    PackCmdInVO envelope = record;
    // Tests for presence, not value: the 0 of `MeetingPacker` counts as a mark.
    if (const auto magic = fixedMagic()) {
        envelope.magic = *magic;
        envelope.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    }
    return ParseUtils::encode(envelope, payload);
}

void ModulePacker::unpack(ByteUnPackData& frame) {
    frame.parseBase();
    // Below zero is an error: -1 is logged and dispatched, 0 goes on to `readPayload`.
    if (const int code = frame.baseCommandData.code; code < 0) {
        logError(code);
        dispatch(PackErrorMessageEvent{PackErrorMessageEvent::PACK_ERROR_MESSAGE, ErrorConstants{code}});
        return;
    }
    readPayload(frame.commandType, frame.baseCommandData, frame.packData);
}

void ModulePacker::writePayload(const PackCmdInVO&, ByteBuffer&) const {}

void ModulePacker::readPayload(int, const ByteBaseCommandData&, ByteBuffer&) {}

std::optional<int> ModulePacker::fixedMagic() const {
    return std::nullopt;
}

void ModulePacker::logError(int code) const {
    Logger::error("error", "Error code " + QString::number(code));
}

} // namespace velquo
