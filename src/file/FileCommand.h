#pragma once

#include "file/model/IFileModel.h"
#include "platform/wiring/Command.h"
#include "session/room/OwnRoom.h"
#include "session/user/IUserModel.h"

namespace velquo {

/// The base of the commands that work on the files of the own room.
template <typename EventClass = Event, typename Base = Command<EventClass>>
class FileCommand : public Base {
protected:
    /// 0 outside a session.
    [[nodiscard]] int ownRoomId() const {
        const auto self = userModel->userself();
        return self ? self->roomId() : 0;
    }
    [[nodiscard]] std::shared_ptr<RoomVO> ownRoom() const { return findOwnRoom(*userModel, *roomModel); }

    [[nodiscard]] int focusDocumentId() const {
        const auto room = ownRoom();
        return room ? room->focusDocumentId : 0;
    }
    void setFocusDocumentId(int fileId) const {
        if (const auto room = ownRoom())
            room->focusDocumentId = fileId;
    }
    /// A late close of an earlier document must leave the open one alone.
    [[nodiscard]] bool isAnotherDocumentOpen(int fileId) const {
        return focusDocumentId() != 0 && focusDocumentId() != fileId;
    }

    Inject<IFileModel> fileModel{this};
    Inject<IRoomModel> roomModel{this};
    Inject<IUserModel> userModel{this};
};

} // namespace velquo
