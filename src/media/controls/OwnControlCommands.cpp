/*
 * Turns the user's clicks on their own camera, microphone, voice settings and student picker into
 * changes of state and events. The work of sending and showing media is left to helpers such as
 * openVideo and switchSpeaking and to whoever handles the dispatched events. The picker's open
 * state is shared through uiModel: StudentVideoClickPageCommand sets it and
 * VideoUserListClosedCommand clears it, so a close has to be reported before the next click can
 * open the picker again.
 */
#include "media/controls/OwnControlCommands.h"

#include "media/device/DeviceCommands.h"
#include "media/device/ICamModel.h"
#include "media/device/IMicMode.h"
#include "media/room/CardRefreshCommands.h"
#include "session/setting/ISettingModel.h"
#include "view/model/IUIModel.h"
#include "view/popup/PopupEvents.h"
#include "view/popup/SpeechViewEvents.h"

namespace velquo {

void OneSelfVideoClickCommand::execute() {
    const bool isOn = event().isOpenVideo;
    Logger::log(concat("OneSelfVideoClickCommand:: ", isOn ? "打开摄像头" : "关闭摄像头"));
    // Without a camera the click changes no video state. The own card is sent its real state
    // again, so that its button does not keep showing what was clicked.
    if (!camModel->getCam()) {
        dispatch(noCameraAlert(AlertKind::SIGN_OUT));
        run<UpdateSelfSpCommand>();
        return;
    }
    announceOwnVideo(isOn);
    if (!isOn) {
        closeVideo(ownId());
        return;
    }
    if (!leadsOwnRoom(ownId())) {
        takeStudentCard();
        dispatch(studentCardFor(*userself()));
    }
    openVideo(ownId());
}

void OwnMicrophoneSwitchCommand::execute() {
    Logger::log(concat(logName_, ":: ", event().isOpenSound ? "打开麦克风" : "关闭麦克风"));
    switchSpeaking(*userself(), event().isOpenSound);
}

void OneSelfSettingClickCommand::execute() {
    if (!micModel->getMic())
        return;
    const auto settings = settingModel->getAudioSetting(settingModel->getKey(ownId()));
    dispatch(PopupViewEvent{PopupViewEvent::OPEN_AUDIO_SETTING, AudioSettingRequest{userself()->uservo(), ownId()}});
    dispatch(SpeechViewEvent{SpeechViewEvent::UPDATE, ownId(), settings});
}

void LeaderSpHideBtnClickCommand::execute() {
    // Stored before the event goes out, and read again by InitLeaderCommand, so a hidden leader
    // stays hidden when the leader's card is next refreshed.
    userself()->uservo()->hideLeaderVideo = event().hide;
    if (const auto leader = event().uservo)
        dispatch(UserVideoEvent::reception(leader->userId, event().hide));
}

void StudentVideoClickPageCommand::execute() {
    if (uiModel->videoUserListOpened) {
        // The flag is not cleared here but when the closing is reported; until then another click
        // asks for the close again.
        dispatch(VideoUserListEvent{VideoUserListEvent::CLOSE});
        return;
    }
    VideoUserListEvent update{VideoUserListEvent::UPDATE};
    // Not the own choice of video user: the teacher's focus takes the card without changing that.
    update.selectUserId = event().userId;
    // The host and the user already on the card are left out. With video users 1, 2 and 3, host 1
    // and 2 on the card, the picker offers only 3.
    const int hostId = ownRoom().hosterId;
    for (const auto& user : userModel->getRoomVideoUsers(ownRoomId())) {
        if (user->userId() != hostId && user->userId() != update.selectUserId)
            update.uservos.push_back(user->uservo());
    }
    dispatch(update);
    uiModel->videoUserListOpened = true;
}

void VideoUserListClosedCommand::execute() {
    uiModel->videoUserListOpened = false;
}

void VideoUserListItemClick::execute() {
    const auto picked = userModel->getUser(event().userId);
    // The picker's list is not kept up to date while it is open, and an open of the own video would publish it.
    if (!picked || !picked->uservo()->isVideoOn)
        return;
    dispatch(studentCardFor(*picked));
    hideShownVideoFor(picked->userId());
    selectVideoUser(picked);
    dispatch(UserVideoEvent::reception(picked->userId(), false));
}

} // namespace velquo
