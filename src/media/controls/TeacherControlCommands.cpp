/*
 * Carries out the teacher's clicks on the rights of students, the user list and the raised hands.
 * The speak and camera buttons end in SwitchRightCommand, which sends the request to the server
 * and, for speaking alone, also acts locally. The remaining commands dispatch what the popup or
 * panel needs to show.
 */
#include "media/controls/TeacherControlCommands.h"

#include "events/packer/PackSystemToServerEvents.h"
#include "events/packer/PackUserEvents.h"
#include "view/model/IUIModel.h"
#include "view/popup/PopupEvents.h"

namespace velquo {

void SwitchRightCommand::execute() {
    dispatch(PackUserToServerSynAuthEvent{PackUserToServerSynAuthEvent::TO_SERVER_SYN_AUTH, userId_, right_, isOn_});
    // The request above goes out even when userModel does not know the user; only the local switch
    // needs a user object. Camera and drawing stop at the request.
    if (const auto user = userModel->getUser(userId_); user && right_ == UserAuthType::SPEAK)
        switchSpeaking(*user, isOn_);
}

void UserItemClickVideoBtnCommand::execute() {
    const bool isOn = event().isOpenVideo;
    Logger::log_fc("video",
                   concat("我点击了学生小头像视频权限按钮 ", isOn ? "打开" : "关闭", event().userId, "视频权限"));
    run<SwitchRightCommand>(event().userId, UserAuthType::CAMERA, isOn);
}

void UserItemClickSettingBtnCommand::execute() {
    const int userId = event().userId;
    // The popup is opened before the voice settings are requested, so its opening does not wait
    // for an answer.
    dispatch(PopupViewEvent{PopupViewEvent::OPEN_AUDIO_SETTING, AudioSettingRequest{userself()->uservo(), userId}});
    dispatch(PackSystemToServerGetVoiceSettingEvent{PackSystemToServerGetVoiceSettingEvent::GET_VOICE_SETTING, userId});
}

void LeftDownSwitchBtnClickCommand::execute() {
    Logger::log("点击了切换名称按钮");
    // Flipped before the event is filled, so the event carries the new choice: a stored false goes
    // out as true.
    uiModel->leftNameOrNick = !uiModel->leftNameOrNick;
    UserItemEvent switched{UserItemEvent::NAME_OR_NICK};
    switched.nameOrNick = uiModel->leftNameOrNick;
    dispatch(switched);
}

void ShowHandUpListCommand::execute() {
    HandUpListPanelEvent show{HandUpListPanelEvent::SHOW_HAND_LIST};
    show.roomId = ownRoomId();
    show.list = userModel->getHandsupUserVos(show.roomId);
    dispatch(show);
}

void HnadUpClickItemCommand::execute() {
    const int userId = event().userId;

    // Three requests go out in turn: lower the hand, focus the student, then grant the speak
    // right. The last runs through SwitchRightCommand, so the student's speaking is also switched
    // on here without waiting for the server.
    PackUserCmd_15 handDown;
    handDown.handsUpUserId = userId;
    handDown.isHandsup = false;
    dispatch(PackUserToServerEvent{PackUserToServerEvent::TO_SERVER_HANDS_UP, handDown});

    PackUserCmd_16 focus;
    focus.targetRoomId = ownRoomId();
    focus.focusUserId = userId;
    focus.isFocus = true;
    dispatch(PackUserToServerEvent{PackUserToServerEvent::TO_SERVER_FOCUS_USER, focus});

    run<SwitchRightCommand>(userId, UserAuthType::SPEAK, true);
}

} // namespace velquo
