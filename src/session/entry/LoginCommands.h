#pragma once

#include "events/packer/PackMeetingEvents.h"
#include "media/connection/NetConnectEvent.h"
#include "service/socket/SendCommand.h"

namespace velquo {

class IMeetingModel;
class IStreamService;
class ISystemModel;

/// Whether every media connection that the login waits for has reported success.
[[nodiscard]] bool mediaConnectionsAreUp(const ISystemModel& system);

/// Starts the way into the classroom by opening the media connections.
class ConnectServiceCommand : public Command<> {
public:
    void execute() override;

private:
    void connectSplit(const QString& url, const QString& name);

    Inject<IMeetingModel> meetingModel{this};
    Inject<IStreamService> streamService{this};
    Inject<ISystemModel> systemModel{this};
};

/// Notes a media connection that has come up, and logs in when it was the last one.
class FMSNetConnectSuccessed : public Command<NetConnectEvent> {
public:
    void execute() override;

protected:
    virtual void audioFmsSuccessed();
    virtual void videoFmsSuccessed();
    virtual void screenFmsSuccessed();

private:
    Inject<ISystemModel> systemModel{this};
};

/// Asks for a login with the current records of the own user and the session.
class RequestLoginCommand : public Command<> {
public:
    void execute() override;

private:
    Inject<IMeetingModel> meetingModel{this};
    Inject<IUserModel> userModel{this};
};

/// Opens a new socket to the classroom server and queues the login on it.
class SeMeetingConnectCommand : public SendCommand<PackMeetingToServerEvent> {
public:
    void execute() override;
};

/// Stores what the login reply says about the own user and the session.
class ReMeetingConnectedCommand : public Command<PackMeetingEvent> {
public:
    void execute() override;

private:
    void closeOwnVideo();
    void storeOwnUser(UserVO record);
    void storeSessionState(const LoginReply& reply);

    Inject<IMeetingModel> meetingModel{this};
    Inject<IUserModel> userModel{this};
};

/// Joins the room that the session's status calls for.
class CheckMeetingStatusAndJoinRoom : public Command<> {
public:
    void execute() override;

private:
    Inject<IMeetingModel> meetingModel{this};
    Inject<ISystemModel> systemModel{this};
    Inject<IUserModel> userModel{this};
};

} // namespace velquo
