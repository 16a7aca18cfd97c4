/*
 * Carries the class settings between the server, the shared models and the teacher's popup. What
 * arrives is stored and then applied to the users of the own room. Clicks in the popup change
 * nothing locally: they become request events, which the Se commands pack into records for the
 * server. The order matters in ReSystemSyncSetting4Pad, which has to store and decode the setting
 * word before it runs the commands that depend on it.
 */
#include "tools/setting/SettingCommands.h"

#include "app/log/Logger.h"
#include "chat/commands/ChatSettingCommands.h"
#include "events/packer/PackUserEvents.h"
#include "media/room/CardRefreshCommands.h"
#include "media/room/RoomStreamCommands.h"
#include "media/sync/RightCountCommands.h"
#include "media/user/UserMediaEvents.h"
#include "service/parse/JsonParser.h"
#include "session/entry/EntryEvents.h"
#include "session/meeting/IMeetingModel.h"
#include "session/setting/ISettingModel.h"
#include "session/setting/ISystemModel.h"
#include "view/model/IUIModel.h"
#include "view/popup/PopupEvents.h"
#include "view/top/status/TopStatusEvents.h"

namespace velquo {

namespace {

/// The change that leads to a state of the popup's three-state button.
RightChange changeTo(RightHolders holders) {
    switch (holders) {
    case RightHolders::NONE: return RightChange::WITHDRAW;
    case RightHolders::ALL: return RightChange::GRANT;
    // A state that is neither none nor all gives KEEP, which
    // ReSystemChanageAllSettingCommand::change skips.
    default: return RightChange::KEEP;
    }
}

} // namespace

void ReSystemSyncSettingCommand::execute() {
    // The undecoded word is kept in the meeting because GlobalSettingBtnClickCommand builds the
    // next word from it. Without a meeting only the system model gets it.
    if (const auto meeting = meetingModel->meetingVO())
        meeting->setting = event().obj;
    systemModel->setSetting(event().obj);
}

void ReSystemSyncSetting4Pad::execute() {
    ReSystemSyncSettingCommand::execute();
    // Read before updateGlobalSetting overwrites it, so that the cameras are switched only when
    // this flag really changes and not with every setting word.
    const bool wasVideoTeaching = settingModel->globalSetting()->isVideoTeaching;
    settingModel->updateGlobalSetting(event().obj);

    run<SettingCanChatCommand>();
    run<SettingMagicSmileyCommand>();
    run<SettingBalloonCommand>();
    run<SettingChangeRoomCommand>();
    if (settingModel->globalSetting()->isVideoTeaching != wasVideoTeaching)
        switchVideoTeaching(!wasVideoTeaching);
}

void ReSystemSyncSetting4Pad::switchVideoTeaching(bool isOn) {
    const auto self = userModel->userself();
    if (!self)
        return;
    for (const auto& user : userModel->getRoomUsers(self->roomId())) {
        // Turning video teaching on gives the camera to every user of the room; turning it off
        // leaves it to the main teacher alone.
        const bool hasCamera = isOn || user->uservo()->isMainTeacher();
        user->authController()->setCameraAuth(hasCamera);
        user->updateVideoAuth(hasCamera);
        user->updateVideoOn(hasCamera);
    }
    if (!self->uservo()->isMainTeacher()) {
        Logger::log(concat("ReSystemSyncSetting4Pad video teaching ", isOn));
        run<InitLeaderCommand>();
    }
    // The camera rights of the whole room are settled by now, so the stream check and the commands
    // after it work with the new state.
    dispatch(CheckUserStreamsEvent{CheckUserStreamsEvent::CHECK_AUDIO_VIDEO, self->roomId(), self->userId()});
    run<InitUsersVideoCommand>();
    run<UpdateSelfSpCommand>();
    // An id of 0 means that no user's video is recorded as shown, so there is nothing to close.
    if (const int shownUserId = self->uservo()->lastVideoUserId; !isOn && shownUserId != 0)
        dispatch(UserVideoEvent{UserVideoEvent::CLOSE, shownUserId});
}

void SettingChangeRoomCommand::execute() {
    const auto self = userModel->userself();
    if (!self)
        return;
    TopStatusContainerEvent update{TopStatusContainerEvent::UPDATE_GROUP_BTN};
    // The teacher's side may change room whatever the switch says; for everyone else the decoded
    // flag decides, so updateGlobalSetting has to run before this command.
    update.isChangeRoom = isTeacherSide(self->uservo()->role) || settingModel->globalSetting()->isChangeRoom;
    dispatch(update);
}

void ReSystemChanageAllSettingCommand::execute() {
    const auto self = userModel->userself();
    if (!self)
        return;
    // The event has to carry a ClassRightsChange, since std::get throws for a value of another
    // type.
    const auto& rights = std::get<ClassRightsChange>(event().value);
    for (const auto& user : userModel->getRoomUsers(self->roomId())) {
        const UserRoleType role = user->uservo()->role;
        // The flag picks the test: when set, only the roles that isMemberRole accepts are changed;
        // when clear, everyone outside the teacher's side is.
        if (rights.allMember ? !isMemberRole(role) : isTeacherSide(role))
            continue;
        change(*user, UserAuthType::SPEAK, rights.audioType);
        change(*user, UserAuthType::CAMERA, rights.vedioType);
        change(*user, UserAuthType::DRAWING, rights.paintType);
    }
}

void ReSystemChanageAllSettingCommand::change(IUser& user, UserAuthType right, RightChange how) {
    // KEEP, and any unknown value that came with the event, leaves the right alone instead of
    // counting as a withdrawal.
    if (how != RightChange::GRANT && how != RightChange::WITHDRAW)
        return;
    const bool isOn = how == RightChange::GRANT;
    // Speaking is switched on the user directly, while the camera and drawing rights are left to
    // the handlers of the event below.
    if (right == UserAuthType::SPEAK)
        switchSpeaking(user, isOn);
    // One event goes out for each user and right: with 20 users and all three rights changed, that
    // makes 60.
    dispatch(PackUserSynAuthEvent{PackUserSynAuthEvent::PACK_USER_SYN_AUTH, user.userId(), right, isOn});
}

void ReSystemChanageAllSettingCommand::switchSpeaking(IUser& user, bool isOn) {
    // Only a grant calls setAudioAuth; a withdrawal goes through updateSpeakOn alone.
    if (isOn)
        user.authController()->setAudioAuth(true);
    user.updateSpeakOn(isOn, userModel->isSelf(user.userId()));
    Logger::log(concat("ReSystemChanageAllSettingCommand userId=", user.userId(), " speaks=", isOn));
    dispatch(UserAudioEvent::switched(user.userId(), isOn));
}

void SeSystemSyncSettingCommand::execute() {
    PackSystemCmd_1 record;
    // The word is sent whole, so whoever dispatches the event must have kept the other switches in
    // it, as withBit is used for in GlobalSettingBtnClickCommand.
    record.setting = event().setting;
    send(record);
    Logger::log("SeSystemSyncSettingCommand :" + JsonParser::toString(record));
}

void SeSystemChangeAllSettingCommand::execute() {
    PackSystemCmd_16 record;
    record.allMember = event().allMember;
    record.audioType = event().audioType;
    record.vedioType = event().vedioType;
    record.paintType = event().paintType;
    send(record);
    Logger::log("SeSystemChangeAllSettingCommand :" + JsonParser::toString(record));
}

void GlobalSettingBtnClickCommand::execute() {
    const auto meeting = meetingModel->meetingVO();
    if (!meeting)
        return;
    const GlobalSettingVO& shown = event().vo;
    // Does nothing unless the event is of the given type, so one click sends at most one word. It
    // starts from the meeting's stored word, so that only the clicked switch differs.
    const auto sendOnClick = [&](EventType click, GlobalSettingConst bit, bool isOn) {
        if (event().type() == click)
            dispatch(PackSystemToServerSyncSettingEvent{PackSystemToServerSyncSettingEvent::SYNC_SETTING,
                                                        withBit(meeting->setting, bit, isOn)});
    };
    // The popup's record already shows the state after the click, so the flags are passed on as
    // they are and not inverted.
    sendOnClick(GlobalSettingPopupEvent::CHAT_BTN_CLICK, GlobalSettingConst::CAN_CHAT, shown.isWZ);
    sendOnClick(GlobalSettingPopupEvent::MAGIC_BTN_CLICK, GlobalSettingConst::MAGIC_SMILE, shown.isMF);
    sendOnClick(GlobalSettingPopupEvent::BALL_BTN_CLICK, GlobalSettingConst::ISSCREENTALK, shown.isQQ);
    sendOnClick(GlobalSettingPopupEvent::BARRAGE_CLICK, GlobalSettingConst::MICRO_SORT, shown.isTM);
}

void GlobalSettingThreeBtnClickCommand::execute() {
    const GlobalSettingVO& shown = event().vo;
    Logger::log(concat("GlobalSettingThreeBtnClickCommand voice=", shown.voiceState, " video=", shown.videoState,
                       " paint=", shown.paintState));
    PackSystemToServerChangeSettingEvent request{PackSystemToServerChangeSettingEvent::CHANGE_SETTING};
    // Just one of the three types is set per click. Anything but an audio or camera click counts
    // as a paint click, so this command must be bound to those three events only.
    if (event().type() == GlobalSettingPopupEvent::AUDIO_BTN_CLICK)
        request.audioType = changeTo(shown.voiceState);
    else if (event().type() == GlobalSettingPopupEvent::CAMERA_BTN_CLICK)
        request.vedioType = changeTo(shown.videoState);
    else
        request.paintType = changeTo(shown.paintState);
    dispatch(request);
}

void OpenGolbalSettingPanel::execute() {
    const auto self = userModel->userself();
    if (!self)
        return;
    const UserList users = userModel->getRoomUsers(self->roomId());

    // This refers to the model's own setting, so the states written here stay in it, while the
    // event below takes a copy.
    GlobalSettingVO& setting = *settingModel->globalSetting();
    setting.voiceState = holdersOf(UserAuthType::SPEAK, users);
    setting.videoState = holdersOf(UserAuthType::CAMERA, users);
    setting.paintState = holdersOf(UserAuthType::DRAWING, users);
    setting.switchIsName = uiModel->leftNameOrNick;

    // The popup is asked to open before UPDATE goes out, so that it can be there to receive the
    // values.
    dispatch(PopupViewEvent{PopupViewEvent::OPEN_GOLBAL_SETTING});
    dispatch(GlobalSettingPopupEvent{GlobalSettingPopupEvent::UPDATE, setting});
}

} // namespace velquo
