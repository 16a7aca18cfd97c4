/*
 * Carries countdown changes between the controls, the server and the animation layer. A control's
 * choice becomes a start request, which is repacked as a sync event and then sent as a record; a
 * state that comes in is raised as an event for the layer. The shared model keeps the full length
 * and the audience between these steps.
 */
#include "tools/countdown/CountDownCommands.h"

#include "app/log/Logger.h"
#include "service/parse/JsonParser.h"
#include "tools/countdown/CountDownIngModel.h"

namespace velquo {

using enum SystemConst;

void ReSystemCountDownCommand::execute() {
    Logger::log(concat("ReSystemCountDownCommand second=", event().obj.second, " status=", event().obj.status));
    dispatch(LibCountDownIngEvent{LibCountDownIngEvent::OPEN_COUNT_ING, event().obj});
}

void CountDownStartCommand::execute() {
    const CountDownViewEvent& state = event();
    Logger::log(concat("CountDownStartCommand second=", state.second, " status=", state.status));
    dispatch(PackSystemToServerSyncCountEvent{PackSystemToServerSyncCountEvent::ENTER_COUNT_DOWN, state.forwardType,
                                              state.status, state.second, state.totalTimeCache});
}

void CountDownIngCommand::execute() {
    switch (event().status) {
    case COUNTDOWN_PAUSE:
    case COUNTDOWN_CLOSE: request(event().status, event().second); break;
    case COUNTDOWN_CONTINUE:
        // Continuing is sent as a start with the seconds that are left.
        countDownModel->totalTime = event().second;
        request(COUNTDOWN_START, event().second);
        break;
    case COUNTDOWN_RESTART:
        // The close must go first, or it would end the countdown just started. Both carry the full
        // length, not the time left.
        request(COUNTDOWN_CLOSE, countDownModel->myStartTime);
        request(COUNTDOWN_START, countDownModel->myStartTime);
        break;
    default: break;
    }
}

void CountDownIngCommand::request(SystemConst status, int second) const {
    dispatch(CountDownViewEvent{CountDownViewEvent::START_COUNT, countDownModel->getforeardType, status, second});
}

void SesystemSyncStartCountDownCommand::execute() {
    const auto self = userModel->userself();
    if (!self)
        return;
    const PackSystemToServerSyncCountEvent& state = event();
    // Only a start flagged totalTimeCache sets a new full length, and it must do so before
    // maxSecond is read below. An unflagged start at 120 of 300 seconds sends second 120 and
    // maxSecond 300.
    if (state.totalTimeCache && state.status == COUNTDOWN_START)
        countDownModel->totalTime = countDownModel->myStartTime = state.second;
    // Remembers the audience as asked for, before any narrowing, for the later requests of
    // CountDownIngCommand.
    countDownModel->getforeardType = state.forwardType;

    using enum CountConfConst;
    PackSystemCmd_3 record;
    record.second = state.second;
    record.maxSecond = countDownModel->myStartTime;
    record.status = state.status;
    record.visibleRange = state.forwardType;
    // Any audience other than the whole session or the classroom is narrowed to the own user
    // alone.
    if (state.forwardType != FORWARD_ALL_SESSION && state.forwardType != FORWARD_IN_CLASSROOM) {
        record.visibleRange = FORWARD_SPECIFIC_USERS;
        record.forwardUserList = {self->userId()};
    }
    // Derived from the final visibleRange, so it has to follow the narrowing.
    record.forwardType = PackCommandForwardType{codeOf(record.visibleRange)};
    send(record);
    Logger::log("SesystemSyncStartCountDownCommand :" + JsonParser::toString(record));
}

} // namespace velquo
