#include "session/ending/ConnectionLossCommands.h"

#include "app/config/LanguageUtil.h"
#include "app/log/Logger.h"
#include "app/utils/ExternalInterfaceUtils.h"
#include "media/connection/IStreamService.h"
#include "media/sound/SoundManager.h"
#include "service/socket/ISocketService.h"
#include "session/entry/LoginCommands.h"
#include "session/setting/ISystemModel.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace velquo {
namespace {

/// A lost class is tried again in rounds of this length; `conect_max_times` rounds in which it never stood again end
/// in the alert. Three of them outlast a server that listens again at the 90th second.
constexpr Seconds ROUND = 31s;

bool mayRetry(const ISocketService& socket) {
    return socket.conect_times < socket.conect_max_times;
}

/// Counts the rounds that have passed since the class was lost, which the first failure marks.
void countRounds(ISocketService& socket) {
    const auto now = Clock::sinceStart();
    if (!socket.outage)
        socket.outage = ISocketService::Outage{.since = now};
    const double rounds = std::floor(Seconds(now - socket.outage->since) / ROUND);
    socket.conect_times = static_cast<int>(std::min<double>(rounds, socket.conect_max_times));
}

} // namespace

Seconds retryDelay(int attempt, ServerAnswer lastAnswer, double chance) {
    if (attempt <= 0)
        return 0s;
    const Seconds longest = lastAnswer == ServerAnswer::DROPPED ? LONGEST_WAIT_AFTER_A_DROP : LONGEST_WAIT;
    const Seconds wait = std::min<Seconds>(FIRST_WAIT * std::exp2(attempt - 1), longest);
    return wait * (1 - SPREAD * std::clamp(chance, 0.0, 1.0));
}

void SocketErrorCommand::execute() {
    if (systemModel->sessionClosed())
        return;
    countRounds(*socketService);
    if (!mayRetry(*socketService))
        return giveUp();
    auto& outage = *socketService->outage;
    const ServerAnswer answer = outage.wasAccepted ? ServerAnswer::DROPPED : ServerAnswer::REFUSED;
    const Seconds delay = retryDelay(outage.attempts++, answer, QRandomGenerator::global()->generateDouble());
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
    countRounds(*socketService);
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
