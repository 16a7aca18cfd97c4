#include "view/top/status/TopStatusCommands.h"

#include "events/packer/PackSystemToServerEvents.h"
#include "session/setting/ISystemModel.h"
#include "session/user/IUserModel.h"

namespace velquo {

void TopStatusChangeRoomClick::execute() {
    const auto self = userModel->userself();
    if (!self || self->roomId() == event().roomId)
        return;
    self->uservo()->setLastRoomId(self->roomId());
    self->leaveRoom(self->roomId());
    // The next room list then runs the steps of entering a room again.
    systemModel->setLoginSuccessed(false);
    self->joinRoom(event().roomId);
}

void TopStatusListItemClick::execute() {
    PackSystemCmd_22 record;
    record.currentSessionMode = event().vo.status;
    dispatch(PackSystemToServerEvent{PackSystemToServerEvent::CHANGE_SESSION_MODE, record});
}

} // namespace velquo
