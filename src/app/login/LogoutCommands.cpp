/*
 * Covers the way out of a class: the BACK key leads to a question, a confirmed question to the
 * log-out, and the log-out to the portal. `MonitorSystemKeyCommand` stays alive between key
 * presses, whereas the other commands are run when needed.
 */
#include "app/login/LogoutCommands.h"

#include "app/config/LanguageUtil.h"
#include "app/launch/LaunchCommands.h"
#include "app/log/Logger.h"
#include "app/login/LeaveClassCommand.h"
#include "platform/device/System.h"
#include "platform/display/Stage.h"
#include "session/alert/AlertEvent.h"

namespace velquo {

void VqLogoutCommand::execute() {
    Logger::log("[lib] ReMeetingClosedCommand 会议关闭通知!");
    // The class is left before memory is reclaimed, so that what its models and views let go can
    // be included, and before the portal opens.
    run<LeaveClassCommand>();
    System::current().reclaimMemory();
    run<OpenPortalCommand>(EXIT_SUCCESS);
}

void AskToLogOutCommand::execute() {
    const AlertBtnVO leave{AlertButtonKind::BUTTON_CONFIRM, strongly(this, &AskToLogOutCommand::confirm)};
    const AlertBtnVO stay{AlertButtonKind::BUTTON_CANCEL, strongly(this, &AskToLogOutCommand::cancel)};
    dispatch(AlertEvent{AlertEvent::OPEN, AlertVO{.type = AlertKind::SIGN_OUT,
                                                  .title = LanguageUtil::getText(560),
                                                  .depictStr = LanguageUtil::getText(311121),
                                                  .typeArr = {leave, stay},
                                                  .closeIsShow = true}});
}

void AskToLogOutCommand::confirm() {
    run<VqLogoutCommand>();
}

void AskToLogOutCommand::cancel() {
    dispatch(AlertEvent{AlertEvent::CLOSE});
}

void MonitorSystemKeyCommand::execute() {
    // The static pointer keeps this command alive after `execute` returns, as its listener must
    // outlast the call. `stop` does nothing but drop the pointer, and a second run replaces the
    // first.
    running = shared(this);
    contextView().stage()->addEventListener(KeyEvent::KEY_DOWN, this, &MonitorSystemKeyCommand::onKeyDown);
}

void MonitorSystemKeyCommand::onKeyDown(KeyEvent& event) {
    if (event.keyCode != KeyEvent::BACK)
        return;
    // BACK is used up here, so that its default action does not happen alongside the question.
    // Other keys have already been passed on untouched.
    event.preventDefault();
    event.stopPropagation();
    run<AskToLogOutCommand>();
}

} // namespace velquo
