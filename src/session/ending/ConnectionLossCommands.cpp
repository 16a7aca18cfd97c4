/*
 * Turns a lost connection into another login or the end of the class. Errors and closes apply the
 * same test: while rounds remain, a close is handed to the error command, which logs in at once or
 * after a wait. Once they are used up, the error command hands over to the close command, which
 * shuts the connections and shows the alert.
 */
#include "session/ending/ConnectionLossCommands.h"

#include "app/config/LanguageUtil.h"
#include "app/log/Logger.h"
#include "app/utils/ExternalInterfaceUtils.h"
#include "media/connection/IStreamService.h"
#include "media/sound/SoundManager.h"
#include "service/socket/ISocketService.h"
#include "session/ending/Outage.h"
#include "session/entry/LoginCommands.h"
#include "session/setting/ISystemModel.h"

namespace velquo {
namespace {

bool mayRetry(const ISocketService& socket) {
    // With the default maximum of 3, counts 0 to 2 allow another attempt and 3 ends the class.
    return socket.conect_times < socket.conect_max_times;
}

} // namespace

void SocketErrorCommand::execute() {
    if (systemModel->sessionClosed())
        return;
    outageModel->lost();
    if (!mayRetry(*socketService))
        return giveUp();
    const Seconds delay = outageModel->nextWait();
    if (delay == 0s)
        retry();
    else
        socketService->retryAfter(delay, strongly(this, &SocketErrorCommand::retry));
}

void SocketErrorCommand::giveUp() {
    run<SocketCloseCommand>();
}

void SocketErrorCommand::retry() {
    // The session may have closed during the wait.
    if (!systemModel->sessionClosed())
        run<RequestLoginCommand>();
}

void SocketCloseCommand::execute() {
    Logger::log("SocketCloseCommand");
    if (systemModel->sessionClosed())
        return;
    outageModel->lost();
    if (mayRetry(*socketService))
        sendError();
    else
        giveUp();
}

AlertVO SocketCloseCommand::alertVo() {
    return {.type = AlertKind::SERVER_DOZE,
            .title = LanguageUtil::getText(536),
            .depictStr = msg(),
            .typeArr = {confirmButton()}};
}

QString SocketCloseCommand::msg() const {
    return textOf(ErrorConstants::ERROR_DISCONNECTED);
}

void SocketCloseCommand::confirm() {
    ExternalInterfaceUtils::reLoad();
}

void SocketCloseCommand::sendError() {
    run<SocketErrorCommand>();
}

void SocketCloseCommand::giveUp() {
    run<CloseAllSoundCommand>();
    Logger::log("SocketCloseCommand disConnect");
    // Raises no event, so giving up does not count as a new loss.
    socketService->disConnect();
    streamService->disConnectAll();
    // Qualified, because the virtual `execute` would start the loss handling again.
    ErrorCommand::execute();
}

void ClassIsBackCommand::execute() {
    outageModel->entered();
}

void MediaConnectFailedCommand::execute() {
    if (!mediaConnectionsAreUp(*systemModel))
        giveUp();
}

} // namespace velquo
