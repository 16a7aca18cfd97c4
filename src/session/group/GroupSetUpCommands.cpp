#include "session/group/GroupSetUpCommands.h"

#include "file/events/FileEvents.h"
#include "file/model/IFileModel.h"
#include "media/user/UserMediaEvents.h"
#include "paint/commands/PaintPageCommands.h"
#include "platform/events/EventLoop.h"
#include "session/entry/EntryEvents.h"
#include "session/meeting/MeetingCommands.h"
#include "session/room/IRoomModel.h"
#include "session/room/RoomCommands.h"
#include "session/setting/ISettingModel.h"
#include "session/user/IUserModel.h"
#include "session/user/UserModelEvents.h"

namespace velquo {

std::uint64_t InitGroupCommand::setUps = 0;

void InitGroupCommand::execute() {
    setUp_ = ++setUps;
    const int roomId = userModel->userself()->roomId();
    dispatch(UserListEvent{UserListEvent::UPDATE});
    if (roomId == RoomConstants::MAIN_ROOM_ID) {
        dispatch(RoomEvent{RoomEvent::SELF_JOIN_MAINROOM});
    } else {
        dispatch(MaintTeacherEvent{MaintTeacherEvent::INIT});
        openGroupVoices(roomId);
    }

    if (openFocusDocument(roomId) || event().followsReset)
        run<PaintInitCommand>();
    run<OpenFocusMediaCommand>();
    run<AnnounceMeetingStatusCommand>();
}

/// In a group everybody but trial attendees speaks without being asked. Each voice is a stream with a thread of its
/// own, so the voices start in the turns after the room is set up.
void InitGroupCommand::openGroupVoices(int roomId) {
    roomId_ = roomId;
    for (const auto& user : userModel->getRoomUsers(roomId)) {
        if (user->isTrial())
            continue;
        const bool isSelf = userModel->isSelf(user->userId());
        user->updateAudioAuth(true, isSelf);
        user->updateSpeakOn(true, isSelf);
        voicesToOpen_.push_back(user->userId());
    }
    if (!voicesToOpen_.empty())
        post(strongly(this, &InitGroupCommand::openVoicesInTurn));
}

void InitGroupCommand::openVoicesInTurn() {
    // A later set-up, or the own user's move, takes over.
    const auto self = userModel->userself();
    if (setUp_ != setUps || !self || self->roomId() != roomId_)
        return;
    // One a turn: the room's tiles are being built in the same turns, each within a budget of its own.
    const int userId = voicesToOpen_.front();
    voicesToOpen_.pop_front();
    if (const auto user = userModel->getUser(userId); user && user->roomId() == roomId_)
        dispatch(UserAudioEvent{UserAudioEvent::OPEN, userId});
    if (!voicesToOpen_.empty())
        post(strongly(this, &InitGroupCommand::openVoicesInTurn));
}

bool InitGroupCommand::openFocusDocument(int roomId) {
    const auto room = roomModel->getRoomById(roomId);
    const auto file = room && room->looksAtDocument() ? fileModel->getFile(room->focusDocumentId) : nullptr;
    if (file)
        dispatch(FileEvent{FileEvent::OPEN, file->id, file});
    return file != nullptr;
}

void UpdateUserListCommand::execute() {
    const auto self = userModel->userself();
    UserListOptions options{.firstSelf = true};
    if (self->uservo()->isInMainRoom()) {
        static_assert(UserConstants::ALL_ROLES.back() == UserRoleType::EMBED_GUEST);
        options.roles = options.roles.first(options.roles.size() - 1);
        options.firstSelf = settingModel->globalSetting()->isVideoTeaching;
    }

    UserListEvent list{UserListEvent::UPDATE_LIST};
    list.roomId = self->roomId();
    list.allNum = userModel->getMeetingUserNum();
    list.userlist = userModel->getRoomUserVOs(list.roomId, options);
    dispatch(list);
}

} // namespace velquo
