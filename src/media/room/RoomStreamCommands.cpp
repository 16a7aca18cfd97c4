/*
 * Opens and closes the streams of a room's users, for one newcomer or for the whole room, and
 * keeps the student card in step with the chosen video user. The commands for the whole room
 * return without effect until their connection is up and the login has succeeded, so they have to
 * be run again after that. Videos are opened within one call, while voices are switched user by
 * user over several turns.
 */
#include "media/room/RoomStreamCommands.h"

#include "app/log/Logger.h"
#include "media/connection/IStreamService.h"
#include "media/room/CardRefreshCommands.h"
#include "service/constants/StreamConstants.h"
#include "session/setting/ISettingModel.h"
#include "session/setting/ISystemModel.h"

#include <algorithm>

namespace velquo {

void CheckUserSteamsCommand::execute() {
    const auto user = userModel->getUser(event().userId);
    if (!user)
        return;
    // An unknown room is only logged, and no stream is touched. The main teacher goes to
    // InitLeaderCommand and so never competes for the student card.
    if (!roomModel->getRoomById(event().roomId)) {
        Logger::log_fc("join", concat("用户加入房间: ", user->roomId(), "不存在"));
    } else if (user->uservo()->isMainTeacher()) {
        Logger::log_fc("join", concat("用户加入房间: ", event().roomId, " 该用户", user->userId(), "为leader"));
        run<InitLeaderCommand>();
    } else {
        checkVideo(user);
        checkAudio(*user);
    }
}

void CheckUserSteamsCommand::checkVideo(const std::shared_ptr<IUser>& user) {
    const VideoAuthVO video = user->authController()->checkVideoAuth();
    if (!video.auth)
        Logger::log_fc("join", concat("用户加入房间: ", event().roomId, "用户", user->userId(), "没有视频权限"));
    if (!video.isLive())
        return;
    // Whoever is shown keeps the card: if user 7 is shown and user 9 joins with live video, 7 is
    // selected and opened again. Only with nobody shown does 9 take the card.
    const auto shown = shownVideoUser() ? shownVideoUser() : user;
    Logger::log_fc("join", concat("用户加入房间: 我的第一个视频用户是:", shown->userId()));
    selectVideoUser(shown);
    openVideo(shown->userId());
}

void CheckUserSteamsCommand::checkAudio(IUser& user) {
    const bool speaks = user.authController()->checkAudioAuth().isLive();
    Logger::log_fc("join", concat("用户加入房间: ", speaks ? "打开用户语音:" : "没有打开用户语音:", user.userId()));
    if (speaks)
        switchAudio(user.userId(), true);
}

bool RoomStreamsCommand::isReady(const QString& connectionName) const {
    // Both states are read before either is tested, so that the log line can give both.
    const bool connected = streamService->hasConnected(connectionName);
    const bool entered = systemModel->loginSuccessed();
    if (!connected || !entered)
        Logger::log(concat("name:", connectionName, " connected:", connected, "loginSuccessed:", entered));
    return connected && entered;
}

void InitUsersAudioCommand::execute() {
    if (!isReady(StreamConst::audioFMS))
        return;
    roomId_ = ownRoomId();
    // Queues ids and not users, because somebody may leave or change rooms before the turn comes;
    // switchNext() looks each one up afresh.
    for (const auto& user : userModel->getRoomUsers(roomId_))
        users_.push_back(user->userId());
    // This reference keeps the command alive between turns, and setting it lets go of an earlier
    // run. It must be set before the first turn, or a run that finished there would be held
    // afterwards with nothing left to release it.
    running = shared(this);
    switching_.takeTurnNow();
}

void InitUsersAudioCommand::switchNext() {
    // The own user has moved on, and whatever set up the new room has chosen its voices.
    if (const auto self = userModel->userself(); !self || self->roomId() != roomId_) {
        // An empty queue is what ends the run, through hasUsersLeft() and letGoWhenDone().
        users_.clear();
        return;
    }
    const int userId = users_.front();
    users_.pop_front();
    const auto user = userModel->getUser(userId);
    if (!user || user->roomId() != roomId_)
        return;
    const bool speaks = user->authController()->checkAudioAuth().isLive();
    Logger::log_fc("audio", concat("InitUsersAudioCommand ", speaks ? "打开:" : "关闭:", userId));
    switchAudio(userId, speaks);
}

void InitUsersAudioCommand::letGoWhenDone() {
    // A later run may have taken the place already, and an earlier one that finishes must not
    // release it.
    if (users_.empty() && running.get() == this)
        running.reset();
}

void InitUsersVideoCommand::execute() {
    if (!isReady(StreamConst::videoFMS))
        return;
    const UserList videoUsers = userModel->getRoomVideoUsers(ownRoomId());
    if (settingModel->globalSetting()->isVideoTeaching) {
        for (const auto& user : videoUsers)
            openVideo(user->userId());
    } else if (!videoUsers.empty()) {
        initRoomVideoUsers(videoUsers);
    }
    userModel->updateRoomVideoUserNum(ownRoomId());
}

// Needs at least one video user, since front() of an empty list is undefined.
void InitUsersVideoCommand::initRoomVideoUsers(const UserList& videoUsers) {
    if (!shownVideoUser())
        selectVideoUser(videoUsers.front());
    // The shown student need not be among the room's video users: with 4 shown and 7 and 9 listed,
    // nothing is opened.
    if (const auto shown = std::ranges::find(videoUsers, shownVideoUser()); shown != videoUsers.end())
        openVideo((*shown)->userId());
}

void CheckLeftVideoViewStatusCommand::execute() {
    if (!streamService->hasConnected(StreamConst::videoFMS) || !systemModel->loginSuccessed())
        return;
    if (!userModel->getRoomVideoUsers(ownRoomId()).empty())
        run<InitUsersVideo4PadCommand>();
    userModel->updateRoomVideoUserNum(ownRoomId());
}

void CheckShowSecondUserCommand::execute() {
    // A focus id that belongs to no known user counts as no focus.
    if (const auto focusUser = userModel->getUser(ownRoom().focusUserId))
        run<ShowFocusUserCommand>(focusUser);
    else
        run<OpenTheFirstUserVideoCommand>();
}

void ShowFocusUserCommand::execute() {
    dispatch(studentCardFor(*user_));
    // Only once the card has left the former student does hiding that video no longer hide the card's.
    if (former_ == FormerVideo::HIDE)
        hideShownVideoFor(user_->userId());
    if (user_->uservo()->isVideoOn)
        openVideo(user_->userId());
}

void OpenTheFirstUserVideoCommand::execute() {
    const auto room = roomModel->getRoomById(ownRoomId());
    if (!room)
        return;
    const UserList videoUsers = userModel->getRoomVideoUsers(room->roomId);
    // With host 3 and video users 3, 5 and 8, user 5 is chosen.
    const auto first = std::ranges::find_if(videoUsers, [&](auto& user) { return user->userId() != room->hosterId; });
    if (first != videoUsers.end()) {
        selectVideoUser(*first);
        openVideo((*first)->userId());
    } else if (userself()->uservo()->lastVideoUserId != 0) {
        selectVideoUser(nullptr);
    }
}

} // namespace velquo
