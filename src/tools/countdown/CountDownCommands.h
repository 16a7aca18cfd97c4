#pragma once

#include "events/packer/PackSystemEvents.h"
#include "events/packer/PackSystemToServerEvents.h"
#include "service/socket/SendCommand.h"
#include "tools/countdown/CountDownEvents.h"

namespace velquo {

class ICountDownIngModel;

/// Announces the countdown's state.
class ReSystemCountDownCommand : public Command<PackSystemCountDownEvent> {
public:
    void execute() override;
};

// The teacher's side.

/// Turns a state that a view asks for into a request.
class CountDownStartCommand : public Command<CountDownViewEvent> {
public:
    void execute() override;
};

/// Turns a control of the running countdown into the states to send. Only start, pause and close ever travel.
class CountDownIngCommand : public Command<CountIngViewEvent> {
public:
    void execute() override;

private:
    void request(SystemConst status, int second) const;

    Inject<ICountDownIngModel> countDownModel{this};
};

/// Sends the countdown's state to the session, to the room, or else to the own user alone.
class SesystemSyncStartCountDownCommand : public SendCommand<PackSystemToServerSyncCountEvent> {
public:
    void execute() override;

private:
    Inject<ICountDownIngModel> countDownModel{this};
};

} // namespace velquo
