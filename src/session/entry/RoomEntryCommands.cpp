/*
 * Applies the server's answers while the own user enters a room, each answer leading to the next
 * request. The own join asks for the room's initial data, that answer asks for the session's
 * users, the whole-session user list asks for the rooms, and the first room list completes the
 * entry. The commands hand nothing to each other directly: they meet in the injected models, so a
 * step that reads a model has to follow the one that fills it. Joins of other users take a side
 * path that just refreshes the list, hosting, streams and video count.
 */
#include "session/entry/RoomEntryCommands.h"

#include "app/log/Logger.h"
#include "file/events/FileEvents.h"
#include "file/model/IFileModel.h"
#include "media/room/RoomStreamCommands.h"
#include "media/user/UserMediaEvents.h"
#include "paint/commands/PaintPageCommands.h"
#include "session/entry/EntryEvents.h"
#include "session/entry/RoomEntryRequests.h"
#include "session/meeting/IMessageModel.h"
#include "session/meeting/MeetingEvent.h"
#include "session/presence/PresenceCommands.h"
#include "session/room/IRoomModel.h"
#include "session/room/IRoomSettingModel.h"
#include "session/room/RoomCommands.h"
#include "session/setting/ISystemModel.h"
#include "session/user/IUserModel.h"
#include "session/user/UserModelEvents.h"
#include "view/top/tabs/TopTabCommands.h"

#include <unordered_set>

namespace velquo {
namespace {

// Rebuilds the list from nothing, so a user who has stopped hosting loses the old entry. With room
// 7 hosted by user 12, user 12 ends with {7} and user 13 with an empty list.
void markHosting(UserVO& user, const RoomVO& room) {
    user.hostIds.clear();
    if (user.userId == room.hosterId)
        user.hostIds.push_back(room.roomId);
}

} // namespace

void ReUserJoinRoomCommand::execute() {
    const UserVO& record = event().result.uservo;
    Logger::log(concat("[登录][lib] ReUserJoinRoomCommand userId=", record.userId, " roomId=", record.roomId));

    auto user = userModel->getUser(record.userId);
    // Someone stored under another room goes through addUser again, just like an unknown user. A
    // repeated join to the same room only refreshes the stored record below.
    if (!user || user->roomId() != record.roomId)
        user = userModel->addUser(record);
    if (!user)
        return;
    userModel->updateUserVO(record.userId, record);

    if (!userModel->isSelf(record.userId))
        return otherJoin(*user);
    run<GetSelfRoomInitData>();
    dispatch(MeetingEvent{MeetingEvent::MEETING_MODE_CHANGE});
}

void ReUserJoinRoomCommand::otherJoin(IUser& user) {
    // Before the list is rebuilt, whose group tiles show who leads.
    if (const auto room = roomModel->getRoomById(user.roomId()))
        markHosting(*user.uservo(), *room);

    const auto self = userModel->userself();
    dispatch(UserListEvent{UserListEvent::UPDATE});
    user.updateJoinRoom(user.roomId(), self->roomId());
    // The list update and updateJoinRoom above cover a join to whichever room. The marquee line,
    // stream check and video count below concern only people entering the own room.
    if (user.roomId() != self->roomId())
        return;

    messageModel->sendMarqueeMsg(*user.uservo(), MarqueeText::ENTERED);
    dispatch(CheckUserStreamsEvent{CheckUserStreamsEvent::CHECK_AUDIO_VIDEO, user.roomId(), user.userId()});
    userModel->updateRoomVideoUserNum(self->roomId());
    dispatch(UserVideoEvent{UserVideoEvent::CHECK_CAMERA_WH, self->userId()});
}

void ReRoomGetInitDataCommand::execute() {
    const RoomInitData& data = event().result;
    Logger::log(concat("[登录][lib] ReRoomGetInitDataCommand roomId=", data.room.roomId, " files=", data.files.size()));
    run<GetMeetingUsers>();

    // The focus travels beside the room record, not in it, so a copy takes it in before the room
    // is compared and stored.
    RoomVO room = data.room;
    room.focusNavigationTab = data.currentTab;
    room.focusDocumentId = data.focusDocument;
    room.focusMediaId = data.focusMedia;
    // Has to come before updateRoom: it reads the former focus from the model, and after the
    // update both sides would be equal and nothing would be closed.
    closeFormerFocus(room);
    roomModel->updateRoom(room);
    roomSettingModel->addRoomSetting(room.roomId, data.roomSetting);
    fileModel->initFiles(data.files);
    run<PaintForgetCommand>();
    // Reads the host from the room model, so the room must be stored by now.
    run<CheckSelfRoomRoleCommand>();

    updateTopTab();
    // The document is looked up in the file model, which initFiles has filled above. An id without
    // a document there opens nothing.
    if (room.looksAtDocument())
        openFile(room.focusDocumentId);
    run<PaintInitCommand>();
    run<OpenFocusMediaCommand>();
}

/// The room may have turned away from its document or media file while this client was cut off.
void ReRoomGetInitDataCommand::closeFormerFocus(const RoomVO& room) {
    const auto former = roomModel->getRoomById(room.roomId);
    if (!former)
        return;
    // Going from document 5 to 8 closes 5, while 5 to 5 leaves it open and spares the user a
    // reload. A former room that looked at no document has nothing to close.
    if (former->looksAtDocument() && former->focusDocumentId != room.focusDocumentId)
        run<CloseFocusDocumentCommand>();
    if (former->focusMediaId != room.focusMediaId)
        run<CloseFocusMediaCommand>();
}

void ReRoomGetInitDataCommand::updateTopTab() {
    run<TopTabUpdateCommand>();
}

void ReRoomGetInitDataCommand::openFile(int fileId) {
    if (const auto document = fileModel->getDocument(fileId))
        dispatch(FileEvent{FileEvent::OPEN, fileId, document});
}

void CheckSelfRoomRoleCommand::execute() {
    const auto self = userModel->userself();
    const auto room = roomModel->getRoomById(self->roomId());
    // This command only grants. With no room, or with another host, the own user's state stays as
    // it is.
    if (!room || room->hosterId != self->userId())
        return;

    // Hosting means different things by place: in a group room it sets the host mark and flag, in
    // the main room it makes the own user instructor, and there only with the teacher role.
    if (!self->uservo()->isInMainRoom()) {
        markHosting(*self->uservo(), *room);
        self->updateIsHost(true);
    } else if (self->uservo()->role == UserRoleType::TEACHER) {
        userModel->setInstructor(self);
    }
}

void ReUserGetRoomUsersCommand::execute() {
    const PackUser0ut_5& list = event().result;
    const bool isWholeSession = list.roomId == RoomConstants::MEETING_ROOM_USERS;
    Logger::log(concat("[登录][lib] ReUserGetRoomUsersCommand roomId=", list.roomId));
    // Only the whole-session list can prove that somebody is gone. In the list of a single room,
    // the users of all other rooms would look missing.
    if (isWholeSession)
        removeUnlisted(list.uservos);
    // Compares the stored video flag with the listed one, so it must run before addUsers takes in
    // the new records.
    closeEndedVideos(list.uservos);
    userModel->addUsers(list.uservos);

    const auto ownRoom = roomModel->getRoomById(userModel->userself()->roomId());
    for (const UserVO& listed : list.uservos) {
        const auto user = userModel->getUser(listed.userId);
        if (!user)
            continue;
        if (ownRoom && listed.roomId == ownRoom->roomId)
            markHosting(*user->uservo(), *ownRoom);
        // The room is judged by the fresh record, the trial status by the stored user.
        if (!listed.isInMainRoom() && !user->isTrial())
            letSpeak(*user);
    }

    if (isWholeSession)
        run<GetMeetingRooms>();
}

/// They dropped out while this client was away, so no notice has come.
void ReUserGetRoomUsersCommand::removeUnlisted(const std::vector<UserVO>& listed) {
    std::unordered_set<int> listedIds;
    for (const UserVO& user : listed)
        listedIds.insert(user.userId);
    for (const auto& user : userModel->getMeetingUsers()) {
        // The own user stays even when the list lacks it. With 3, 4 and 9 known, 3 listed and 4
        // the own user, only 9 is removed.
        if (!listedIds.contains(user->userId()) && !userModel->isSelf(user->userId()))
            run<RemoveUserCommand>(user->userId());
    }
}

void ReUserGetRoomUsersCommand::closeEndedVideos(const std::vector<UserVO>& listed) {
    for (const UserVO& record : listed) {
        const auto user = userModel->getUser(record.userId);
        // Acts on the change from on to off alone. Users not yet in the model, and videos that
        // have just been switched on, are passed over.
        if (user && user->uservo()->isVideoOn && !record.isVideoOn) {
            user->updateVideoOn(false);
            dispatch(UserVideoEvent{UserVideoEvent::CLOSE, record.userId});
        }
    }
}

void ReUserGetRoomUsersCommand::letSpeak(IUser& user) {
    const bool isSelf = userModel->isSelf(user.userId());
    user.authController()->setAudioAuth(true);
    user.updateAudioAuth(true, isSelf);
    user.updateSpeakOn(true, isSelf);
}

void ReRoomGetRoomListCommand::execute() {
    const PackRoomOt_4& list = event().result;
    Logger::log(concat("[登录][lib] ReRoomGetRoomListCommand rooms=", list.roomList.size()));
    roomModel->initRooms(list.roomList);
    roomSettingModel->initRoomsSetting(list.roomSettingList);
    for (const UserVO& listed : list.userList)
        updateIdentity(listed);
    run<SetRoomHostsCommand>();

    // Later room lists still refresh rooms, names, roles and hosts, but must not announce the own
    // user or raise the entry events a second time.
    if (!systemModel->loginSuccessed())
        finishEntry();
}

void ReRoomGetRoomListCommand::updateIdentity(const UserVO& listed) {
    const auto user = userModel->getUser(listed.userId);
    if (!user)
        return;
    user->updateNames(listed);
    // The exchange stores the listed role and yields the former one, so addRoomUId runs only on a
    // real change. The known-role test comes first, which keeps an unknown role from overwriting
    // the stored one.
    if (isKnownRole(listed.role) && std::exchange(user->uservo()->role, listed.role) != listed.role)
        userModel->addRoomUId(user->roomId(), listed.userId, listed.role);
}

void ReRoomGetRoomListCommand::finishEntry() {
    const auto self = userModel->userself();
    // Set ahead of the events below, so whatever they set off already finds the login completed.
    systemModel->setLoginSuccessed(true);
    messageModel->sendMarqueeMsg(*self->uservo(), MarqueeText::ENTERED);
    dispatch(CheckUserStreamsEvent{CheckUserStreamsEvent::CHECK_AUDIO_VIDEO, self->roomId(), self->userId()});
    if (!self->uservo()->isMainTeacher())
        dispatch(MaintTeacherEvent{MaintTeacherEvent::INIT});
    run<InitUsersAudioCommand>();
    dispatch(UserListEvent{UserListEvent::UPDATE});
    self->updatePaintAuth(self->authController()->checkPaintAuth().auth, true);
    // Raised last, when audio, user list and paint rights have been dealt with.
    dispatch(RoomEnteredEvent{RoomEnteredEvent::ENTERED});
}

} // namespace velquo
