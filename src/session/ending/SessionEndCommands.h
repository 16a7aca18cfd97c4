#pragma once

#include "events/packer/PackErrorMessageEvent.h"
#include "session/alert/ErrorCommand.h"

namespace velquo {

class IHeatBeatModel;
class IMeetingModel;
class ISocketService;
class IStreamModel;
class IStreamService;
class ISystemModel;
class IUserModel;
class OutageModel;

/// The base of the commands that close what their case requires and tell the user why the session is over. Their
/// buttons address a hosting page; the pad's variants log out or exit instead.
class SessionEndCommand : public ErrorCommand {
protected:
    /// Asks the hosting page to close the client.
    void confirm() override;

    /// An untitled error with nothing but a confirm button.
    [[nodiscard]] AlertVO noticeVo(QString title = {});
    /// From now on nothing brings the class back: no retry of the socket, no media connection opened again, and no
    /// note or alert of theirs beside the alert of the end.
    void endClass();

    Inject<IMeetingModel> meetingModel{this};
    Inject<ISystemModel> systemModel{this};
    Inject<ISocketService> socketService{this};
    Inject<IStreamService> streamService{this};
    Inject<OutageModel> outageModel{this};
};

/// The session is closed. The connections stay.
class MeetingIsClosed : public SessionEndCommand {
public:
    void execute() override;

protected:
    AlertVO alertVo() override { return noticeVo(); }
    QString msg() const override;
    void confirm() override;

private:
    Inject<IUserModel> userModel{this};
};

/// The session cannot be entered yet.
class MeetingIsNotReady : public SessionEndCommand {
public:
    void execute() override;

protected:
    AlertVO alertVo() override;
    QString msg() const override;
    void cancel() override { confirm(); }

private:
    // Seconds since 1970.
    qint64 nowTime_ = 0;
    qint64 sessionStartTime_ = 0;
};

/// The same user has logged in elsewhere.
class MeetingUserAnotherLogin : public SessionEndCommand {
public:
    void execute() override;

protected:
    AlertVO alertVo() override;
    QString msg() const override;
};

/// The session's time is over.
class MeetingIsOutOfTime : public SessionEndCommand {
public:
    void execute() override;

protected:
    AlertVO alertVo() override;
    QString msg() const override;
    void confirm() override;

    /// What tells the own end from the end for everybody apart: the alert's title, which also names the case in the
    /// log, and the log line of the page that confirming opens.
    struct Case {
        const char* name;
        const char* endPageLine;
    };
    static constexpr Case FOR_THE_USER{"MeetingIsOutOfTime",
                                       "[SessionIsOutOfTime] error_sessionIsEnd 需要打开的链接: "};
    static constexpr Case FOR_EVERYBODY{"MeetingIsOutOfTimeAll",
                                        "[SessionIsOutOfTimeAll] error_sessionIsEnd需要打开的链接: "};
    [[nodiscard]] virtual const Case& outOfTimeCase() const { return FOR_THE_USER; }
    void openEndPage();

private:
    Inject<IHeatBeatModel> heartBeatModel{this};
};

/// The session's time is over for everybody.
class MeetingIsOutOfTimeAll : public MeetingIsOutOfTime {
protected:
    AlertVO alertVo() override;
    QString msg() const override;
    const Case& outOfTimeCase() const override { return FOR_EVERYBODY; }
};

/// A trial attendee's time is over.
class MeetingTrailOut : public SessionEndCommand {
public:
    void execute() override;

protected:
    AlertVO alertVo() override;
    QString msg() const override;
    void confirm() override;

private:
    Inject<IStreamModel> streamModel{this};
};

/// The session is over.
class MeetingIsOver : public SessionEndCommand {
public:
    void execute() override;

protected:
    AlertVO alertVo() override;
    QString msg() const override;
};

/// The server has closed the session.
class ReMeetingClosedCommand : public SessionEndCommand {
public:
    void execute() override;

protected:
    AlertVO alertVo() override;
    QString msg() const override;
};

/// Runs the command that an error code calls for; most codes are only logged.
class ReSystemErrorCommand : public Command<PackErrorMessageEvent> {
public:
    void execute() override;

protected:
    template <typename Closed, typename NotReady, typename AnotherLogin, typename OutOfTime, typename OutOfTimeAll,
              typename TrailOut, typename Over>
    void answerWith() {
        using enum ErrorConstants;
        logCode();
        switch (event().obj) {
        case SESSION_IS_CLOSE:
        case SESSION_END_NEED_CLOSE: return run<Closed>();
        case SESSION_IS_NOT_READY: return run<NotReady>();
        case SESSION_USER_ANOTHER_LOGIN: return run<AnotherLogin>();
        case SESSION_IS_OUTOFTIME: return run<OutOfTime>();
        case SESSION_IS_OUTOFTIME_ALL: return run<OutOfTimeAll>();
        case SESSION_IS_TRAIL_OUT: return run<TrailOut>();
        case ERROR_SESSION_IS_OVER: return run<Over>();
        default: return;
        }
    }

private:
    void logCode() const;
};

} // namespace velquo
