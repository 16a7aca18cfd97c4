#pragma once

#include "platform/wiring/Actor.h"
#include "service/parse/FrameReassembler.h"
#include "service/parse/IPacker.h"
#include "service/parse/packers/ModulePackers.h"
#include "session/meeting/IMeetingModel.h"

namespace velquo {

/// Routes outgoing records and incoming frames to the packer of their module.
class SCPacker : public Actor, public IPacker {
public:
    [[nodiscard]] QByteArray pack(PackCmdInVO& record) override;
    StreamState unpack(const QByteArray& chunk) override;
    void reset() override;

    /// Null for a module that has no packer.
    [[nodiscard]] ModulePacker* getPacker(PackModuleType module);

private:
    void route(ByteUnPackData& frame);

    Inject<IMeetingModel> meetingModel{this};
    Inject<MeetingPacker> meetingPacker{this};
    Inject<RoomPacker> roomPacker{this};
    Inject<PaintPacker> paintPacker{this};
    Inject<FilePacker> filePacker{this};
    Inject<ChatPacker> chatPacker{this};
    Inject<UserPacker> userPacker{this};
    Inject<SystemPacker> systemPacker{this};
    Inject<MessagePacker> messagePacker{this};
    Inject<HeartPacker> heartPacker{this};
    FrameReassembler reassembler_;
};

} // namespace velquo
