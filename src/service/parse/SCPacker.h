#pragma once

#include "platform/events/WorkByTurns.h"
#include "platform/wiring/Actor.h"
#include "service/parse/FrameReassembler.h"
#include "service/parse/IPacker.h"
#include "service/parse/packers/ModulePackers.h"
#include "session/meeting/IMeetingModel.h"

namespace velquo {

/// Routes outgoing records and incoming frames to the packer of their module. A read that brings many frames, as when a
/// server sends what it has held back, is routed over several turns, in order, so that the user is answered between.
class SCPacker : public Actor, public IPacker {
public:
    [[nodiscard]] QByteArray pack(PackCmdInVO& record) override;
    StreamState unpack(const QByteArray& chunk) override;
    void reset() override;

    /// Null for a module that has no packer.
    [[nodiscard]] ModulePacker* getPacker(PackModuleType module);

private:
    void routeNext();
    [[nodiscard]] bool hasReady() const { return reassembler_.hasFrame(); }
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
    /// The frames that wait for their turn, kept as bytes until each is cut out.
    FrameReassembler reassembler_;
    /// Routes the frames that have come while the turn's budget lasts, and the rest in later turns.
    WorkByTurns routing_{this, &SCPacker::routeNext, &SCPacker::hasReady, NextTurn::NextPass};
};

} // namespace velquo
