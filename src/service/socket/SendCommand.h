#pragma once

#include "platform/wiring/Command.h"
#include "service/parse/records/PackCmdInVO.h"
#include "service/socket/ISocketService.h"
#include "session/user/IUserModel.h"

namespace velquo {

/// The base of the commands that send one protocol message.
template <typename EventClass = Event>
class SendCommand : public Command<EventClass> {
protected:
    /// Sends the record in the name of the own user and the room that the user is in.
    void send(PackCmdInVO& record) const {
        if (const auto self = userModel->userself()) {
            record.userId = self->userId();
            record.roomId = self->roomId();
            sendAsIs(record);
        }
    }

    /// Sends a record whose user and room the command has chosen itself.
    void sendAsIs(PackCmdInVO& record) const { socketService->callRemote(socketService->encode(record)); }

    Inject<IUserModel> userModel{this};
    Inject<ISocketService> socketService{this};
};

} // namespace velquo
