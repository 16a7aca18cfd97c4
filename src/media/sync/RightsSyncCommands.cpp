/*
 * Applies the grant or withdrawal of one right to a user and brings microphone, brush, chat and
 * camera into line with it. The execute method stores the user and two flags, then picks one
 * virtual step by the kind of right. The pad class runs the base step first and refreshes cards
 * and holder counts afterwards, because those read the rights just changed. An own camera granted
 * outside video teaching waits for the consent alert, whose button leads to confirm.
 */
#include "media/sync/RightsSyncCommands.h"

#include "app/config/LanguageUtil.h"
#include "app/log/Logger.h"
#include "chat/commands/ChatSettingCommands.h"
#include "chat/events/ChatInputEvents.h"
#include "chat/events/ChatToolBarViewEvent.h"
#include "media/device/DeviceCommands.h"
#include "media/device/ICamModel.h"
#include "media/room/CardRefreshCommands.h"
#include "media/room/RoomStreamCommands.h"
#include "media/sync/RightCountCommands.h"
#include "paint/PaintEvents.h"
#include "session/setting/ISettingModel.h"

namespace velquo {

void ReUserSynAuthCommand::execute() {
    user = userModel->getUser(event().userId);
    if (!user)
        return;
    // Both flags are kept as members because the virtual steps read them instead of taking
    // parameters.
    isOn = event().isOn;
    isSelf = user->userId() == ownId();
    switch (event().auth) {
    case UserAuthType::SPEAK: speakAuthOnOff(); break;
    case UserAuthType::DRAWING: paintAuthOnOff(); break;
    case UserAuthType::CHITCHAT: chatAuthOnOff(); break;
    case UserAuthType::CAMERA: cameraAuthOnOff(); break;
    }
}

void ReUserSynAuthCommand::speakAuthOnOff() {
    user->authController()->setAudioAuth(isOn);
    if (!isOn)
        user->updateSpeakOn(false, isSelf);
    // The switch is about to be disabled, so the user could no longer turn the microphone off.
    if (!isOn && isSelf)
        switchAudio(user->userId(), false);
    user->updateAudioAuth(isOn, isSelf);
}

void ReUserSynAuthCommand::paintAuthOnOff() {
    user->authController()->setPaintAuth(isOn);
    // Only the own brush is put down; for another user just the rights record and its display
    // state change.
    if (!isOn && isSelf)
        dispatch(PaintEvent{PaintEvent::PAINT_BRUSH_SELECT_CANCEL});
    user->updatePaintAuth(isOn, isSelf);
}

void ReUserSynAuthCommand::chatAuthOnOff() {
    user->authController()->setChatAuth(isOn);
    if (isSelf)
        user->updateChatAuth(isOn);
}

void ReUserSynAuthCommand::cameraAuthOnOff() {
    user->authController()->setCameraAuth(isOn);
    // From here shownVideoUser no longer counts this user as shown, even if the card still names
    // them.
    if (!isOn)
        user->uservo()->isVideoOn = false;
    user->updateVideoAuth(isOn);

    // Outside video teaching a grant opens no video here: the own user is asked first, unless
    // hosting the room. In video teaching the own camera is announced and opened at once.
    if (!settingModel->globalSetting()->isVideoTeaching) {
        if (isSelf && ownRoom().hosterId != ownId())
            updateConsentAlert();
        if (!isOn)
            closeCameraAuth();
    } else if (!isOn) {
        closeVideo(user->userId());
    } else if (isSelf) {
        dispatch(UserVideoEvent{UserVideoEvent::CHECK_CAMERA_WH, ownId()});
        announceOwnVideo(true);
        openVideo(ownId());
    }
}

void ReUserSynAuthCommand::closeCameraAuth() {
    closeVideo(user->userId());
    // Compares the stored id directly, since shownVideoUser already returns null for a user whose
    // video flag was cleared.
    if (userself()->uservo()->lastVideoUserId == user->userId()) {
        Logger::log_fc("video", "视频区第一个用户0");
        selectVideoUser(nullptr);
    }
    checkOpenFirstUserVideo();
}

void ReUserSynAuthCommand::checkOpenFirstUserVideo() {
    // The loss of the host's camera right does not start a search for another student.
    if (ownRoom().hosterId != user->userId())
        dispatch(UserVideoEvent{UserVideoEvent::CHECK_SECOND_USER});
}

void ReUserSynAuthCommand::confirm() {
    // Not every way of losing the right takes the alert away.
    if (!userself()->authController()->cameraAuth())
        return;
    // Without a camera nothing is announced, so the room is not told of a video that cannot start.
    if (!camModel->getCam()) {
        dispatch(noCameraAlert(AlertKind::REPEAT));
        return;
    }
    announceOwnVideo(true);
    // The former student's video is hidden and the own user selected before updateStudentSp runs,
    // so the card is built after the change.
    takeStudentCard();
    updateStudentSp();
    openVideo(ownId());
}

void ReUserSynAuthCommand::updateConsentAlert() {
    // The title is also the alert's name, so a withdrawal can close the alert that a grant opened.
    // Both paths must use the same text.
    const QString title = LanguageUtil::getText(561);
    if (!isOn) {
        dispatch(AlertEvent{AlertEvent::CLOSE, title});
        return;
    }
    // The member pointer names a virtual method, so the pad's confirm runs when the command is a
    // pad command.
    const AlertBtnVO agree{AlertButtonKind::OK_AGREE, strongly(this, &ReUserSynAuthCommand::confirm)};
    dispatch(AlertEvent{AlertEvent::OPEN, AlertVO{.type = AlertKind::OPEN_SHIPING,
                                                  .title = title,
                                                  .depictStr = LanguageUtil::getText(311114),
                                                  .typeArr = {{AlertButtonKind::REFUSE}, agree},
                                                  .closeIsShow = true,
                                                  .name = title}});
}

void ReUserSyncAuth4PadCommand::speakAuthOnOff() {
    ReUserSynAuthCommand::speakAuthOnOff();
    if (isSelf)
        run<UpdateSelfSpCommand>();
    run<CheckSpeakUsers>();
}

void ReUserSyncAuth4PadCommand::paintAuthOnOff() {
    ReUserSynAuthCommand::paintAuthOnOff();
    run<CheckPaintUsers>();
}

void ReUserSyncAuth4PadCommand::chatAuthOnOff() {
    ReUserSynAuthCommand::chatAuthOnOff();
    if (isSelf) {
        sendCanChat();
        run<SettingMagicSmileyCommand>();
    }
}

void ReUserSyncAuth4PadCommand::cameraAuthOnOff() {
    ReUserSynAuthCommand::cameraAuthOnOff();
    if (isSelf)
        run<UpdateSelfSpCommand>();
    run<CheckCameraUsers>();
}

void ReUserSyncAuth4PadCommand::checkOpenFirstUserVideo() {
    // A known focus user takes precedence, even when it is the host who lost the right. Without
    // one, the first student is looked for unless the host lost it.
    if (const auto focusUser = userModel->getUser(ownRoom().focusUserId)) {
        run<ShowFocusUserCommand>(focusUser);
        userModel->updateRoomVideoUserNum(ownRoomId());
    } else if (ownRoom().hosterId != user->userId()) {
        run<OpenTheFirstUserVideoCommand>();
    }
}

void ReUserSyncAuth4PadCommand::confirm() {
    ReUserSynAuthCommand::confirm();
    // Runs even if the base stopped early for want of the right or a camera, so the own card is
    // brought up to date in those cases too.
    run<UpdateSelfSpCommand>();
}

void ReUserSyncAuth4PadCommand::updateStudentSp() {
    dispatch(studentCardFor(*userself()));
}

void ReUserSyncAuth4PadCommand::sendCanChat() {
    // Losing the chat right switches the input to another chat type, and the toolbar button is
    // given the code of the same type so that the two agree.
    const auto chatType = isOn ? ChatContentType::CHAT_TYPE_NORMAL : ChatContentType::CHAT_TYPE_BIAO_ZHU;
    dispatch(ChatInputPanelEvent{ChatInputPanelEvent::UPDATA_CHAT_TYPE, chatType});
    dispatch(ChatToolBarViewEvent{ChatToolBarViewEvent::BIAO_ZHU_UPDATA_BTN, codeOf(chatType)});
}

} // namespace velquo
