#pragma once

#include "events/packer/PackSystemEvents.h"
#include "events/packer/PackSystemToServerEvents.h"
#include "service/socket/SendCommand.h"
#include "session/meeting/MeetingEvent.h"

namespace velquo {

class IMeetingModel;

/// Asks the server to change the session mode. Nothing changes here until its message comes back.
class SeSystemChangeModeCommand : public SendCommand<PackSystemToServerEvent> {
public:
    void execute() override;
};

/// Stores the session mode that the server forwards.
class ReSystemChangeSessionMode : public Command<PackSystemEvent> {
public:
    void execute() override;

private:
    Inject<IMeetingModel> meetingModel{this};
};

/// Writes the top bar's status into the event that announces a change of mode.
class UpdateSessionStatusCommand : public Command<MeetingEvent> {
public:
    void execute() override;

private:
    Inject<IMeetingModel> meetingModel{this};
    Inject<IUserModel> userModel{this};
};

/// Announces which rooms are in use, and has the top bar refreshed.
class AnnounceMeetingStatusCommand : public Command<> {
public:
    void execute() override;

private:
    Inject<IMeetingModel> meetingModel{this};
};

/// Sends one heartbeat.
class SeHeartBeatRequestCommand : public SendCommand<> {
public:
    void execute() override;
};

} // namespace velquo
