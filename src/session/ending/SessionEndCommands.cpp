/*
 * Ends the class for each reason that the server or the clock can give, and tells the user why. An
 * error code picks a command in ReSystemErrorCommand, and that command's execute calls endClass
 * before it closes any connection, so that the session already counts as closed when the
 * connections go. ErrorCommand::execute then takes over the alert, for which the commands supply
 * the content through alertVo and msg and the reaction through confirm. What else is closed, and
 * whether that happens before or after the alert, differs from case to case.
 */
#include "session/ending/SessionEndCommands.h"

#include "app/config/LanguageUtil.h"
#include "app/log/Logger.h"
#include "app/utils/ExternalInterfaceUtils.h"
#include "media/connection/IStreamService.h"
#include "media/room/ReconnectCommands.h"
#include "media/sound/SoundManager.h"
#include "media/stream/IStreamModel.h"
#include "platform/device/System.h"
#include "platform/time/Clock.h"
#include "service/constants/StreamConstants.h"
#include "service/socket/ISocketService.h"
#include "session/ending/Outage.h"
#include "session/meeting/IHeatBeatModel.h"
#include "session/meeting/IMeetingModel.h"
#include "session/meeting/MeetingEvent.h"
#include "session/setting/ISystemModel.h"
#include "session/user/IUserModel.h"
#include "view/popup/PopupEvents.h"

namespace velquo {

void SessionEndCommand::confirm() {
    ExternalInterfaceUtils::closeZT4PC();
}

// The text comes from the virtual msg, so whatever a subclass's msg reads must be set before this
// is called.
AlertVO SessionEndCommand::noticeVo(QString title) {
    return {.type = AlertKind::REPEAT, .title = std::move(title), .depictStr = msg(), .typeArr = {confirmButton()}};
}

void SessionEndCommand::endClass() {
    systemModel->setSessionClosed(true);
    // Clears the outage together with the socket service's round count and deadline, so an outage
    // still running cannot reach its alert after the end.
    outageModel->forget();
    dispatch(PopupViewEvent{PopupViewEvent::CLOSE_LOADING});
    dispatch(AlertEvent{AlertEvent::CLOSE, MediaStillDownCommand::ALERT_NAME});
}

// Unlike most of its siblings this leaves the socket and the media connections alone and only
// marks the own user as having left its present room.
void MeetingIsClosed::execute() {
    endClass();
    ErrorCommand::execute();
    const auto self = userModel->userself();
    self->updateLeaveRoom(self->roomId());
}

QString MeetingIsClosed::msg() const {
    return textOf(ErrorConstants::SESSION_IS_CLOSE);
}

// Replaces the base reaction: the page is opened, but the hosting page is not asked to close the
// client.
void MeetingIsClosed::confirm() {
    const QString& page = meetingModel->meetingVO()->msg_sessionClose;
    Logger::error("alert", "[SessionIsClose] msg_sessionClose 需要打开链接:" + page);
    System::current().openInBrowser(page);
}

void MeetingIsNotReady::execute() {
    // Only a logout leads on from here, and the next class opens its own connections.
    endClass();
    // The mode is stored before the event goes out, so that whoever handles the event reads the
    // new one.
    meetingModel->meetingVO()->currentSessionMode = SessionMode::SESSION_BEGIN;
    dispatch(MeetingEvent{MeetingEvent::MEETING_MODE_CHANGE});
    ErrorCommand::execute();
    Logger::log("MeetingIsNotReady");
    socketService->disConnect();
}

// Fills both times before the base alert is built, because msg chooses its text by them; while
// both are still 0 it would choose SESSION_IS_NOT_READY2.
AlertVO MeetingIsNotReady::alertVo() {
    nowTime_ = Clock::now().toSecsSinceEpoch();
    // The start comes in milliseconds: 1000000 becomes 1000 s. With the present at 940 the alert
    // gets a time of 60 and the SESSION_IS_NOT_READY text; from 1000 on the time is 0 or less and
    // the other text is used. A start that is not a number converts to 0 and so counts as passed.
    sessionStartTime_ = meetingModel->meetingVO()->meetingStartTime.toLongLong() / 1000;
    Logger::error("error", concat("[SessionIsNotReady] 课程还没有准备好", sessionStartTime_, "nowTime", nowTime_));

    AlertVO alert = ErrorCommand::alertVo();
    alert.time = static_cast<double>(sessionStartTime_ - nowTime_);
    return alert;
}

QString MeetingIsNotReady::msg() const {
    return textOf(nowTime_ >= sessionStartTime_ ? ErrorConstants::SESSION_IS_NOT_READY2
                                                : ErrorConstants::SESSION_IS_NOT_READY);
}

void MeetingUserAnotherLogin::execute() {
    endClass();
    ErrorCommand::execute();
    Logger::log("MeetingUserAnotherLogin");
    run<CloseAllSoundCommand>();
    socketService->disConnect();
    streamService->disConnectAll();
}

AlertVO MeetingUserAnotherLogin::alertVo() {
    return noticeVo(LanguageUtil::getText(562));
}

QString MeetingUserAnotherLogin::msg() const {
    return textOf(ErrorConstants::SESSION_USER_ANOTHER_LOGIN);
}

void MeetingIsOutOfTime::execute() {
    endClass();
    // The heartbeat is stopped before the socket is closed further down.
    heartBeatModel->stop();
    ErrorCommand::execute();
    Logger::log(QString::fromUtf8(outOfTimeCase().name));
    socketService->disConnect();
}

// The title follows the virtual outOfTimeCase. MeetingIsOutOfTimeAll inherits execute and confirm
// but builds its own alert, so there its case shows in the log lines only.
AlertVO MeetingIsOutOfTime::alertVo() {
    AlertVO alert = ErrorCommand::alertVo();
    alert.title = QString::fromUtf8(outOfTimeCase().name);
    return alert;
}

QString MeetingIsOutOfTime::msg() const {
    return textOf(ErrorConstants::SESSION_IS_OUTOFTIME);
}

void MeetingIsOutOfTime::confirm() {
    SessionEndCommand::confirm();
    openEndPage();
}

void MeetingIsOutOfTime::openEndPage() {
    const QString& page = meetingModel->meetingVO()->error_sessionIsEnd;
    Logger::error("error", QString::fromUtf8(outOfTimeCase().endPageLine) + page);
    System::current().openInBrowser(page);
}

AlertVO MeetingIsOutOfTimeAll::alertVo() {
    AlertVO alert = noticeVo(LanguageUtil::getText(589));
    alert.closeIsShow = true;
    return alert;
}

QString MeetingIsOutOfTimeAll::msg() const {
    return textOf(ErrorConstants::SESSION_IS_OUTOFTIME_ALL);
}

void MeetingTrailOut::execute() {
    endClass();
    run<CloseAllSoundCommand>();
    // The streams are closed before the connections that carry them.
    streamModel->closeAll();
    streamService->disConnectAll();
    socketService->disConnect();
    ErrorCommand::execute();
}

AlertVO MeetingTrailOut::alertVo() {
    AlertVO alert = noticeVo(LanguageUtil::getText(592));
    alert.type = AlertKind::TRAILOUT;
    // Relies on noticeVo having put exactly one button in the list; front on an empty list would
    // be undefined.
    alert.typeArr.front().type = AlertButtonKind::JIHUO;
    alert.force = true;
    return alert;
}

QString MeetingTrailOut::msg() const {
    return textOf(ErrorConstants::SESSION_IS_TRAIL_OUT);
}

void MeetingTrailOut::confirm() {
    System::current().openInBrowser(meetingModel->meetingVO()->error_trailOut);
}

void MeetingIsOver::execute() {
    endClass();
    ErrorCommand::execute();
}

AlertVO MeetingIsOver::alertVo() {
    AlertVO alert = ErrorCommand::alertVo();
    alert.title = "MeetingIsOver";
    return alert;
}

QString MeetingIsOver::msg() const {
    return textOf(ErrorConstants::ERROR_SESSION_IS_OVER);
}

void ReMeetingClosedCommand::execute() {
    Logger::log("[lib] ReMeetingClosedCommand 会议关闭通知!");
    endClass();
    socketService->disConnect();
    // Only these two media connections are named here, whereas MeetingTrailOut and
    // MeetingUserAnotherLogin disconnect them all.
    streamService->distory(StreamConst::audioFMS);
    streamService->distory(StreamConst::videoFMS);
    ErrorCommand::execute();
}

AlertVO ReMeetingClosedCommand::alertVo() {
    AlertVO alert = noticeVo(LanguageUtil::getText(560));
    alert.type = AlertKind::SIGN_OUT;
    return alert;
}

QString ReMeetingClosedCommand::msg() const {
    return LanguageUtil::getText(543);
}

void ReSystemErrorCommand::execute() {
    // The types are matched to the error codes by position alone, so two swapped names would still
    // compile but run the wrong command.
    answerWith<MeetingIsClosed, MeetingIsNotReady, MeetingUserAnotherLogin, MeetingIsOutOfTime, MeetingIsOutOfTimeAll,
               MeetingTrailOut, MeetingIsOver>();
}

void ReSystemErrorCommand::logCode() const {
    Logger::error("error", concat("ReSystemErrorCommand error code:", event().obj));
}

} // namespace velquo
