#include "session/ending/ConnectionLossCommands.h"

#include "app/config/LanguageUtil.h"
#include "app/log/Logger.h"
#include "app/utils/ExternalInterfaceUtils.h"
#include "media/connection/IStreamService.h"
#include "media/sound/SoundManager.h"
#include "service/socket/ISocketService.h"
#include "session/entry/LoginCommands.h"
#include "session/setting/ISystemModel.h"

#include <algorithm>
#include <array>

namespace velquo {
namespace {

/// The wait before each retry. The first comes at once, for a server that has closed one connection and still
/// listens. The second waits out most restarts, and the third comes long enough after the loss that a server which
/// is back within half a minute finds the client still trying.
constexpr std::array<Seconds, 3> RETRY_DELAYS{0s, 21s, 24s};

bool mayRetry(const ISocketService& socket) {
    return socket.conect_times < socket.conect_max_times;
}

} // namespace

void SocketErrorCommand::execute() {
    if (systemModel->sessionClosed())
        return;
    if (!mayRetry(*socketService))
        return giveUp();
    const auto retryIndex = static_cast<std::size_t>(std::max(socketService->conect_times++, 0));
    const Seconds delay = RETRY_DELAYS[std::min(retryIndex, RETRY_DELAYS.size() - 1)];
    if (delay == 0s)
        retry();
    else
        socketService->retryAfter(delay, strongly(this, &SocketErrorCommand::retry));
}

void SocketErrorCommand::giveUp() {
    run<SocketCloseCommand>();
}

void SocketErrorCommand::retry() {
    if (!systemModel->sessionClosed())
        run<RequestLoginCommand>();
}

void SocketCloseCommand::execute() {
    Logger::log("SocketCloseCommand");
    if (systemModel->sessionClosed())
        return;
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
    socketService->disConnect();
    streamService->disConnectAll();
    ErrorCommand::execute();
}

void MediaConnectFailedCommand::execute() {
    if (!mediaConnectionsAreUp(*systemModel))
        giveUp();
}

} // namespace velquo
