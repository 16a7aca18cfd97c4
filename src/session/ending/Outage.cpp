/*
 * Decides when a lost class is tried again and when the attempts end. The first loss opens an
 * Outage and sets the socket service's deadline from it; each loss renews the count of rounds. The
 * attempts so far and the server's last answer then give the next wait. An entry closes the outage
 * but keeps a copy, because a loss soon afterwards goes on from its attempts.
 */
#include "session/ending/Outage.h"

#include "app/log/Logger.h"
#include "platform/base/Concat.h"
#include "service/socket/ISocketService.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace velquo {
namespace {

/// How a server met a connection that was lost at `stage`.
ServerAnswer answerOf(SocketStage stage) {
    return stage == SocketStage::NONE || stage == SocketStage::CONNECTING ? ServerAnswer::REFUSED
                                                                          : ServerAnswer::DROPPED;
}

} // namespace

Outage Outage::beginning(Clock::Duration now, const std::optional<Outage>& previous, std::optional<Seconds> stood) {
    Outage outage{.began = now};
    // With 4 attempts counted and a stand of 3 s, the new outage starts at attempt 4 and its next
    // wait is up to 4 s; after 5 s or more it starts at 0.
    if (previous && stood && *stood < STEADY_STAND)
        outage.attempts = previous->attempts;
    return outage;
}

Seconds Outage::nextWait(double chance) {
    return retryDelay(attempts++, lastAnswer, chance);
}

int Outage::roundsPassed(Clock::Duration now, int rounds) const {
    // Catching zero rounds here also keeps the division below from dividing by zero.
    if (now >= alertDue() || rounds <= 0)
        return std::max(rounds, 0);
    const Clock::Duration round = toClockDuration(ALERT_AFTER) / rounds;
    return static_cast<int>((now - began) / round);
}

Seconds retryDelay(int attempt, ServerAnswer lastAnswer, double chance) {
    if (attempt <= 0)
        return 0s;
    const Seconds longest =
        lastAnswer == ServerAnswer::DROPPED ? Outage::LONGEST_WAIT_AFTER_A_DROP : Outage::LONGEST_WAIT;
    // Attempts 1 to 4 give 0.5, 1, 2 and 4 s; attempt 5 gives 8 s after a drop but stays at 4 s
    // after a refusal.
    const Seconds wait = std::min<Seconds>(Outage::FIRST_WAIT * std::exp2(attempt - 1), longest);
    return wait * (1 - Outage::SPREAD * std::clamp(chance, 0.0, 1.0));
}

void OutageModel::lost() {
    const auto now = Clock::sinceStart();
    // A further failure in the same outage keeps its beginning, so the deadline does not move.
    if (!outage_)
        begin(now);
    outage_->lastAnswer = answerOf(socketService->stage());
    socketService->conect_times = outage_->roundsPassed(now, socketService->conect_max_times);
}

void OutageModel::begin(Clock::Duration now) {
    std::optional<Seconds> stood;
    if (standingSince_)
        stood = now - *std::exchange(standingSince_, std::nullopt);
    outage_ = Outage::beginning(now, previous_, stood);
    socketService->failAt(outage_->alertDue());
    Logger::log(concat("[Outage] the class is out of its room; the attempts go on for ",
                       Seconds(Outage::ALERT_AFTER).count(), " s unless it gets back in"));
}

Seconds OutageModel::nextWait() {
    // Asked for only after `lost`, which has begun the outage.
    return outage_.value().nextWait(QRandomGenerator::global()->generateDouble());
}

void OutageModel::entered() {
    const bool isReturn = outage_.has_value();
    if (isReturn)
        previous_ = std::exchange(outage_, std::nullopt);
    if (isReturn || !standingSince_)
        standingSince_ = Clock::sinceStart();
    socketService->conect_times = 0;
    socketService->failAt(std::nullopt);
}

void OutageModel::forget() {
    outage_.reset();
    previous_.reset();
    standingSince_.reset();
    socketService->conect_times = 0;
    socketService->failAt(std::nullopt);
}

} // namespace velquo
