#pragma once

#include "events/packer/PackSystemToServerEvents.h"
#include "paint/PaintEvents.h"
#include "service/parse/records/SystemRecords.h"
#include "service/socket/SendCommand.h"

namespace velquo {

/// Passes the own pointer's place on to the sender.
class SendMousePosCommand : public Command<BatonPosEvent> {
public:
    void execute() override {
        dispatch(PackSystemToServerSyncMouseFollowEvent{PackSystemToServerSyncMouseFollowEvent::SYNC_MOUSE_FOLLOW,
                                                        event().status, event().mousePos});
    }
};

/// Sends the own pointer's place to the room.
class SeSystemSyncMouseCommand : public SendCommand<PackSystemToServerSyncMouseFollowEvent> {
public:
    void execute() override {
        PackSystemCmd_12 record;
        record.status = event().status;
        record.position = event().position;
        send(record);
    }
};

/// The pad does not follow the presenter's pointer.
class ReSystemSyncMouseCommand : public Command<> {
public:
    void execute() override {}
};

} // namespace velquo
