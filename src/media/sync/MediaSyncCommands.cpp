/*
 * Applies notices about cameras, microphones and the focus user to the local user and room models,
 * then asks for the matching streams to open or close. The base commands do the shared work and
 * call virtual steps; the pad commands override those steps to choose whom the student card shows
 * and to set the leader's camera button. A camera or microphone notice about an unknown user
 * changes no model.
 */
#include "media/sync/MediaSyncCommands.h"

#include "app/log/Logger.h"
#include "media/room/CardRefreshCommands.h"
#include "media/room/RoomStreamCommands.h"
#include "view/main/MainFrameEvents.h"

namespace velquo {

void ReUserSynVideoCommand::execute() {
    const UserVO& notice = event().user;
    user = userModel->getUser(notice.userId);
    if (!user)
        return;
    // Checked before the model changes, so a refused notice leaves the own user's video state as
    // it was.
    if (notice.isVideoOn && notice.userId == ownId() && !mayPublishOwnCamera()) {
        Logger::log_fc("video", "The own camera stays off: the camera right is missing");
        return;
    }
    user->updateVideoOn(notice.isVideoOn);
    Logger::log_fc("video", concat("收到服务器返回", notice.isVideoOn ? "打开" : "关闭", notice.userId, "的视频"));
    if (notice.isVideoOn)
        videoOn();
    else
        videoOff();
}

void ReUserSynVideoCommand::videoOn() {
    // Leadership of the room is tested first, so a main teacher who also leads it is handled as
    // leader and can be hidden by hideLeaderVideo.
    if (leadsOwnRoom(user->userId())) {
        leaderVideoOn();
        updateLeaderUI();
    } else if (event().user.isMainTeacher()) {
        mainTeacherVideoOn();
    } else {
        userVideoOn();
    }
    userModel->updateRoomVideoUserNum(ownRoomId());
}

void ReUserSynVideoCommand::leaderVideoOn() {
    const bool isHidden = userself()->uservo()->hideLeaderVideo;
    Logger::log_fc("video", concat("lead", isHidden ? "隐藏" : "显示", user->userId(), "的视频"));
    dispatch(UserVideoEvent{isHidden ? UserVideoEvent::CLOSE : UserVideoEvent::OPEN, user->userId()});
}

void ReUserSynVideoCommand::videoOff() {
    Logger::log_fc("video", concat("关闭 用户", user->userId(), "的视频"));
    closeVideo(user->userId());
}

bool ReUserSynVideoCommand::mayPublishOwnCamera() const {
    const auto self = userself();
    return isTeacherSide(self->uservo()->role) || leadsOwnRoom(ownId()) ||
           self->authController()->checkVideoAuth().auth;
}

// The own card is refreshed even when the base command returned early, for instance because the
// camera right is missing.
void ReUserSyncVideo4PadCommand::execute() {
    ReUserSynVideoCommand::execute();
    if (event().user.userId == ownId())
        run<UpdateSelfSpCommand>();
}

// While the room has a focus user, another student's camera opens nothing here.
void ReUserSyncVideo4PadCommand::userVideoOn() {
    if (ownRoom().focusUserId != 0)
        checkFocusUserVideoOn();
    else
        checkFirstUserVideoOn();
}

void ReUserSyncVideo4PadCommand::updateLeaderUI() {
    setLeaderButton(liveLeaderButton(*user, *userself()));
}

void ReUserSyncVideo4PadCommand::videoOff() {
    // The video is closed first; then a leader only loses the button, while for others the card
    // looks for another student.
    ReUserSynVideoCommand::videoOff();
    if (leadsOwnRoom(user->userId()))
        setLeaderButton(AuthButtonStatus::HIDE);
    else
        run<OpenTheFirstUserVideoCommand>();
}

void ReUserSyncVideo4PadCommand::checkFocusUserVideoOn() {
    if (ownRoom().focusUserId == user->userId()) {
        selectVideoUser(user);
        openVideo(user->userId());
    }
}

void ReUserSyncVideo4PadCommand::checkFirstUserVideoOn() {
    // A student already on the card keeps it. If 5 is shown and 8 turns the camera on, 5 stays
    // selected and the video of 8 is opened.
    const auto shown = shownVideoUser() ? shownVideoUser() : user;
    Logger::log_fc("video", concat("视频区第一个用户", shown->userId()));
    selectVideoUser(shown);
    openVideo(user->userId());
    if (user->userId() == ownId())
        dispatch(LeftViewEvent{LeftViewEvent::SHOW_VIDEO_STUDENT});
}

void ReUserSyncVideo4PadCommand::setLeaderButton(AuthButtonStatus status) {
    LeaderSpEvent update{LeaderSpEvent::UPDATE_CAMERA_BTN_STATUS, user->uservo()};
    update.cameraBtnStatus = status;
    dispatch(update);
}

void ReUserSynAudioCommand::execute() {
    const int userId = event().user.userId;
    const bool isOn = event().user.isSpeakOn;
    if (const auto user = userModel->getUser(userId)) {
        user->updateSpeakOn(isOn, userId == ownId());
        Logger::log_fc("audio", concat("ReUserSynAudioCommand ", isOn ? "打开:" : "关闭:", userId, isOn));
        switchAudio(userId, isOn);
    }
}

void ReUserSyncAudio4PadCommand::execute() {
    ReUserSynAudioCommand::execute();
    if (event().user.userId == ownId())
        run<UpdateSelfSpCommand>();
}

void ReUserSetFocusUser4PadCommand::execute() {
    ReUserSetFocusUserCommand::execute();
    const auto focusUser = userModel->getUser(out().focusUserId);
    // The base has stored the focus user for whichever room was named; the card follows only for
    // the own room and a user who is known.
    if (!focusUser || out().targetRoomId != ownRoomId() || !roomModel->getRoomById(ownRoomId()))
        return;
    run<ShowFocusUserCommand>(focusUser, ShowFocusUserCommand::FormerVideo::HIDE);
    userModel->updateRoomVideoUserNum(ownRoomId());
}

} // namespace velquo
