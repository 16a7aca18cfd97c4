/*
 * Connects the byte stream with the packers of the modules. Outgoing records go through `pack` to
 * the packer of their module; incoming chunks go to the reassembler, whose frames `routeNext`
 * takes out one at a time and `route` hands on. Both directions choose the packer with
 * `getPacker`. After a broken stream, `reset` must come before the next chunk, since the
 * reassembler ignores input until it is cleared.
 */
#include "service/parse/SCPacker.h"

#include "app/log/Logger.h"
#include "platform/events/EventLoop.h"
#include "service/parse/records/PackCmdInVO.h"

namespace velquo {

namespace {

QString moduleName(PackModuleType module) {
    using enum PackModuleType;
    switch (module) {
    case MEETING: return "MEETING";
    case ROOM: return "ROOM";
    case PAINT: return "PAINT";
    case FILE: return "FILE";
    case CHAT: return "CHAT";
    case USER: return "USER";
    case SYSTEM: return "SYSTEM";
    case MESSAGE: return "MESSAGE";
    case ERROR: return "ERROR";
    case HEART_BEAT: return "HEART_BEAT";
    }
    // Reached for numbers without a name, which a peer may send.
    return codeOf(module) == 0 ? "0" : "undefined";
}

void logHeader(const FrameHeader& header) {
    Logger::log("decode >>" + moduleName(header.appModule));
    Logger::log(concat("decode >> appModule ", header.appModule, " commandType ", header.commandType, "  type ",
                       header.protocolType, " len ", header.len));
}

void logFailure(const QString& what, PackModuleType module, int command, const std::exception& failure) {
    Logger::error("error", concat("[SCPacker] ", what, " ", module, "/", command, ": ", failure.what()));
}

} // namespace

// The session key is set before the packer runs, so that the packer sees it; without a meeting the
// record keeps the key it has. An unknown module gives an empty result without a log entry.
QByteArray SCPacker::pack(PackCmdInVO& record) {
    if (const auto meeting = meetingModel->meetingVO())
        record.sessionKey = meeting->meetingId;
    ModulePacker* packer = getPacker(record.appModule);
    try {
        return packer ? packer->pack(record) : QByteArray{};
    } catch (const std::exception& failure) {
        logFailure("cannot send", record.appModule, record.commandType, failure);
        return {};
    }
}

StreamState SCPacker::unpack(const QByteArray& chunk) {
    reassembler_.append(chunk);
    if (reassembler_.isBroken()) {
        // What came before the break is handled before the connection ends.
        while (hasReady())
            routeNext();
        return StreamState::BROKEN;
    }
    routing_.takeTurnNow();
    return StreamState::INTACT;
}

void SCPacker::reset() {
    reassembler_.clear();
}

// Does nothing when no frame waits, so a turn that runs after `reset` is harmless.
void SCPacker::routeNext() {
    if (auto frame = reassembler_.next())
        route(*frame);
}

// A heartbeat response gets its module overwritten, whatever its header says, so that `getPacker`
// finds the heartbeat packer; its header is not logged.
void SCPacker::route(ByteUnPackData& frame) {
    if (frame.protocolType == PackProtocolType::HEART_RESPONSE)
        frame.appModule = PackModuleType::HEART_BEAT;
    else
        logHeader(frame);

    // Neither a handler that fails nor a malformed frame may hold up the frames behind it.
    guarded([&] {
        try {
            if (ModulePacker* packer = getPacker(frame.appModule))
                packer->unpack(frame);
        } catch (const ByteBufferError& failure) {
            // Caught inside `guarded` because the module and command are known here; other
            // exceptions pass on to `guarded`.
            logFailure("lost frame", frame.appModule, frame.commandType, failure);
        }
    });
}

ModulePacker* SCPacker::getPacker(PackModuleType module) {
    using enum PackModuleType;
    switch (module) {
    case MEETING: return &*meetingPacker;
    case ROOM: return &*roomPacker;
    case PAINT: return &*paintPacker;
    case FILE: return &*filePacker;
    case CHAT: return &*chatPacker;
    case USER: return &*userPacker;
    case SYSTEM: return &*systemPacker;
    case MESSAGE: return &*messagePacker;
    case ERROR:
    case HEART_BEAT: return &*heartPacker;
    }
    // `route` drops a frame of an unknown module after logging its header.
    return nullptr;
}

} // namespace velquo
