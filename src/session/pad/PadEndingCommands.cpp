/*
 * Adapts lost connections and session endings to the pad. An alertVo() override takes the base
 * alert and changes its buttons or text, while confirm() decides what follows the answer, in most
 * cases a logout. The two socket commands hand over to each other: a failed retry that gives up
 * runs the close command, whose sendError() runs the retry command again.
 */
#include "session/pad/PadEndingCommands.h"

#include "app/config/LanguageUtil.h"
#include "app/device/HardWareDevice.h"
#include "app/login/LogoutCommands.h"
#include "platform/device/System.h"
#include "session/setting/ISystemModel.h"
#include "view/popup/PopupEvents.h"

namespace velquo {
namespace {

// Works on its own copy of the alert, and elsewhere than on iOS returns it with its buttons
// unchanged.
AlertVO withoutButtonsOnIos(AlertVO alert) {
    if (HardWareDevice::isIos())
        alert.typeArr = {{AlertButtonKind::NO_BUTTON}};
    return alert;
}

} // namespace

void SocketError4PadCommand::execute() {
    // An ended class is not being brought back.
    if (systemModel->sessionClosed())
        return;
    // Goes out before the base command runs, so that if that command gives up at once, the request
    // to close the indication still comes after this one.
    dispatch(PopupViewEvent{PopupViewEvent::OPEN_LOADING, LanguageUtil::getText(520)});
    SocketErrorCommand::execute();
}

void SocketError4PadCommand::giveUp() {
    run<SocketClose4PadCommand>();
}

void SocketClose4PadCommand::giveUp() {
    dispatch(PopupViewEvent{PopupViewEvent::CLOSE_LOADING});
    SocketCloseCommand::giveUp();
}

void VqMeetingIsClosed::confirm() {
    MeetingIsClosed::confirm();
    run<VqLogoutCommand>();
}

AlertVO VqMeetingIsNotReady::alertVo() {
    return withoutButtonsOnIos(MeetingIsNotReady::alertVo());
}

void VqMeetingIsNotReady::confirm() {
    run<VqLogoutCommand>();
}

AlertVO VqMeetingUserAnotherLogin::alertVo() {
    AlertVO alert = MeetingUserAnotherLogin::alertVo();
    alert.closeIsShow = true;
    return alert;
}

void VqMeetingUserAnotherLogin::confirm() {
    run<VqLogoutCommand>();
}

AlertVO VqMeetingIsOutOfTime::alertVo() {
    AlertVO alert = withoutButtonsOnIos(MeetingIsOutOfTime::alertVo());
    if (HardWareDevice::isIos())
        alert.depictStr += u'\n' + LanguageUtil::getText(610);
    return alert;
}

void VqMeetingIsOutOfTime::confirm() {
    System::current().exit();
    openEndPage();
}

QString VqMeetingIsOutOfTimeAll::msg() const {
    return textOf(ErrorConstants::SESSION_IS_OUTOFTIME_ALL);
}

// Replaces whatever buttons the base alert has by a single one, on iOS too, since confirm() is
// what leads to the logout.
AlertVO VqMeetingTrailOut::alertVo() {
    AlertVO alert = MeetingTrailOut::alertVo();
    alert.typeArr = {confirmButton()};
    return alert;
}

void VqMeetingTrailOut::confirm() {
    MeetingTrailOut::confirm();
    run<VqLogoutCommand>();
}

void VqMeetingIsOver::confirm() {
    run<VqLogoutCommand>();
}

AlertVO ReMeetingClosed4PadCommand::alertVo() {
    return withoutButtonsOnIos(ReMeetingClosedCommand::alertVo());
}

void ReMeetingClosed4PadCommand::confirm() {
    run<VqLogoutCommand>();
}

void ReSystemError4PadCommand::execute() {
    answerWith<VqMeetingIsClosed, VqMeetingIsNotReady, VqMeetingUserAnotherLogin, VqMeetingIsOutOfTime,
               VqMeetingIsOutOfTimeAll, VqMeetingTrailOut, VqMeetingIsOver>();
}

} // namespace velquo
