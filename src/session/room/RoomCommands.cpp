/*
 * Applies what the room records say to users and files. One command marks the hosts, and the
 * others look up the own user's room and raise an event for the file it focuses on. A missing room
 * or file means that no event is raised.
 */
#include "session/room/RoomCommands.h"

#include "file/events/FileEvents.h"
#include "file/events/MediaEvents.h"
#include "file/model/IFileModel.h"
#include "session/room/IRoomModel.h"
#include "session/user/IUserModel.h"

namespace velquo {

void SetRoomHostsCommand::execute() {
    // Loops over a copy of the list, so that the loop stays valid even if something called inside
    // it changes the model's rooms.
    for (const auto& room : RoomList{roomModel->getAllRoom()}) {
        if (const auto host = userModel->getUser(room->hosterId)) {
            host->uservo()->hostIds = {room->roomId};
            host->updateIsHost(true);
        }
    }
}

void CloseFocusDocumentCommand::execute() {
    // The own user must exist when this runs, as the result of userself() is used directly.
    const auto room = roomModel->getRoomById(userModel->userself()->roomId());
    if (const auto document = room ? fileModel->getDocument(room->focusDocumentId) : nullptr)
        dispatch(FileEvent{FileEvent::CLOSE, document->id, document});
}

void FocusMediaCommand::raiseForFocusMedia(EventType type) {
    const auto room = roomModel->getRoomById(userModel->userself()->roomId());
    // An id of 0 stands for no focus media.
    if (!room || room->focusMediaId == 0)
        return;
    if (const auto media = fileModel->getMedia(room->focusMediaId))
        dispatch(MediaEvent{type, media->id, media});
}

void OpenFocusMediaCommand::execute() {
    raiseForFocusMedia(MediaEvent::OPEN);
}

void CloseFocusMediaCommand::execute() {
    raiseForFocusMedia(MediaEvent::CLOSE);
}

} // namespace velquo
