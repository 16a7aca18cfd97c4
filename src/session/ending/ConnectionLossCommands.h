#pragma once

#include "session/alert/ErrorCommand.h"

namespace velquo {

class IStreamService;
class ISocketService;
class ISystemModel;
class OutageModel;

/// Logs in again on a new socket, at once or after a wait that grows with each attempt, until the class has been out of
/// its room for all the rounds of attempts.
class SocketErrorCommand : public Command<> {
public:
    void execute() override;

protected:
    /// Hands over to the command that gives up.
    virtual void giveUp();

    Inject<ISystemModel> systemModel{this};

private:
    void retry();

    Inject<ISocketService> socketService{this};
    Inject<OutageModel> outageModel{this};
};

/// Retries a socket that the server has closed, or gives up and says that the connection is lost.
class SocketCloseCommand : public ErrorCommand {
public:
    void execute() override;

protected:
    AlertVO alertVo() override;
    QString msg() const override;
    void confirm() override;

    virtual void sendError();
    virtual void giveUp();

    Inject<ISystemModel> systemModel{this};

private:
    Inject<ISocketService> socketService{this};
    Inject<IStreamService> streamService{this};
    Inject<OutageModel> outageModel{this};
};

/// Ends the outage of a class that is in its room again.
class ClassIsBackCommand : public Command<> {
public:
    void execute() override;

private:
    Inject<OutageModel> outageModel{this};
};

/// Gives up when a media connection fails while the login is still waiting for them.
class MediaConnectFailedCommand : public SocketCloseCommand {
public:
    void execute() override;
};

} // namespace velquo
