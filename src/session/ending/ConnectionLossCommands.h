#pragma once

#include "platform/time/Clock.h"
#include "session/alert/ErrorCommand.h"

namespace velquo {

class ISocketService;

/// How the server met the last attempt to get the class back.
enum class ServerAnswer { REFUSED, DROPPED };

/// The wait after the first failed attempt, which doubles with each further one.
constexpr Seconds FIRST_WAIT = 0.5s;
/// The longest wait after an attempt that did not reach the server: a server that listens again finds the class back
/// within it.
constexpr Seconds LONGEST_WAIT = 4s;
/// The longest wait after an attempt that the server accepted and then dropped: a server that cannot keep a class
/// gets fewer and fewer attempts, and a class of clients must not hold it down.
constexpr Seconds LONGEST_WAIT_AFTER_A_DROP = 10s;
/// Each wait is shortened by up to this share, by `chance`, so that a class that lost its server together does not
/// come back in the same instant.
constexpr double SPREAD = 0.2;

/// The wait before attempt `attempt` of an outage, counting from 0; the first comes at once, for a server that has
/// closed one connection and goes on listening.
[[nodiscard]] Seconds retryDelay(int attempt, ServerAnswer lastAnswer, double chance);
class IStreamService;
class ISystemModel;

/// Logs in again on a new socket, at once or after a wait that grows with each attempt, until the class has been out of
/// reach for all the rounds of attempts.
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
};

/// Gives up when a media connection fails while the login is still waiting for them.
class MediaConnectFailedCommand : public SocketCloseCommand {
public:
    void execute() override;
};

} // namespace velquo
