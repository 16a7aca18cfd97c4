/*
 * Applies room changes decided by the server: a regrouping, a deletion or a new room. The first
 * two bring rooms and users into the models and then raise INIT_GROUP, telling it whether the own
 * user has moved; a move first raises RESET. A new room leaves the own room alone, so it only
 * extends the models and announces the status.
 */
#include "session/group/GroupChangeCommands.h"

#include "file/model/IFileModel.h"
#include "media/stream/IStreamModel.h"
#include "platform/device/System.h"
#include "session/group/GroupEvents.h"
#include "session/meeting/IMeetingModel.h"
#include "session/meeting/MeetingCommands.h"
#include "session/room/IRoomModel.h"
#include "session/room/IRoomSettingModel.h"
#include "session/room/RoomCommands.h"
#include "session/user/IUserModel.h"

#include <algorithm>

namespace velquo {

void ReRoomGroupCommand::execute() {
    const auto& grouping = std::get<PackRoomOt_12>(event().result);
    // Kept now because addUsers below may move the own user, and resetUIds still needs the former
    // room.
    const int oldRoomId = userModel->userself()->roomId();
    const auto own = std::ranges::find(grouping.userList, userModel->userself()->userId(), &UserVO::userId);
    // Being absent from the list counts as a move. For a user in room 3, a listing in 3 gives
    // false; a listing in 5, or none, gives true.
    const bool isMoved = own == grouping.userList.end() || own->roomId != oldRoomId;
    // Comes before the models change, while they still describe the room being left.
    if (isMoved)
        dispatch(ResetEvent{ResetEvent::RESET});
    else
        closeOwnRoom();

    meetingModel->meetingVO()->status = grouping.mode;
    if (grouping.mode == MeetingStatus::MAIN_STATUS)
        roomModel->deleteSmallRooms();
    roomModel->initRooms(grouping.roomList);
    roomSettingModel->initRoomsSetting(grouping.roomSettings);

    userModel->resetUIds(oldRoomId);
    userModel->addUsers(grouping.userList);
    run<SetRoomHostsCommand>();

    // Asks for the room id afresh, since addUsers may have changed it. If the packet has no files
    // for that room, the file model is left as it is.
    if (const auto files = grouping.filesDic.find(userModel->userself()->roomId()); files != grouping.filesDic.end())
        fileModel->initFiles(files->second);
    dispatch(GroupEvent{GroupEvent::INIT_GROUP, isMoved});
    // The former room's streams, pictures and drawings have just been dropped, on several threads.
    if (isMoved)
        System::current().reclaimMemory();
}

/// Closes what the set-up of the group is about to open again.
void ReRoomGroupCommand::closeOwnRoom() {
    streamModel->closeAll();
    run<CloseFocusDocumentCommand>();
}

void ReRoomDeleteRoomCommand::execute() {
    const auto& deletion = std::get<PackRoomOt_15>(event().result);
    // Must be worked out before addUsers gives the own user its new room.
    const bool isMoved = userModel->userself()->roomId() == deletion.deleteRoomId;
    if (isMoved)
        dispatch(ResetEvent{ResetEvent::RESET});

    roomModel->deleteRoom(deletion.deleteRoomId);
    RoomVO mainRoom = deletion.mainRoom;
    // Fixes the id, so updateRoom reaches the main room whatever id the packet carried.
    mainRoom.roomId = RoomConstants::MAIN_ROOM_ID;
    roomModel->updateRoom(mainRoom);
    userModel->addUsers(deletion.userList);

    meetingModel->meetingVO()->status = deletion.mode;
    if (deletion.mode == MeetingStatus::MAIN_STATUS)
        roomModel->deleteSmallRooms();
    run<SetRoomHostsCommand>();

    // The files come with the main room's pages and play states, which must not replace those of another group.
    if (isMoved || userModel->userself()->uservo()->isInMainRoom()) {
        fileModel->initFiles(deletion.files);
        dispatch(GroupEvent{GroupEvent::INIT_GROUP, isMoved});
    }
}

void ReRoomCreateRoomCommand::execute() {
    const auto& [room, setting] = event().result;
    meetingModel->meetingVO()->status = MeetingStatus::GROUP_STATUS;
    roomModel->addRoom(room);
    roomSettingModel->addRoomSetting(room.roomId, setting);

    const FileList mainRoomFiles = fileModel->getFilesByOwner(QString::number(RoomConstants::MAIN_ROOM_ID));
    // Files name their owners as text, so room 7 is assigned as "7".
    fileModel->filesOwnersChange(mainRoomFiles, QString::number(room.roomId), Assignment::ASSIGN);
    run<AnnounceMeetingStatusCommand>();
}

} // namespace velquo
