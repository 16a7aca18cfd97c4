#pragma once

#include "session/ending/ConnectionLossCommands.h"
#include "session/ending/SessionEndCommands.h"

namespace velquo {

// A pad has no hosting page to turn to, so its alerts log out or exit. An application may not end itself on iOS, and
// several alerts have no button there.

/// Asks for the reconnecting indication before the retry.
class SocketError4PadCommand : public SocketErrorCommand {
public:
    void execute() override;

protected:
    void giveUp() override;
};

/// Retries a closed socket as the pad retries a failed one, and takes the reconnecting indication down when it gives
/// up.
class SocketClose4PadCommand : public SocketCloseCommand {
protected:
    void sendError() override { run<SocketError4PadCommand>(); }
    void giveUp() override;
};

/// Opens the session's closing page and logs out.
class VqMeetingIsClosed : public MeetingIsClosed {
protected:
    void confirm() override;
};

/// Logs out on either button.
class VqMeetingIsNotReady : public MeetingIsNotReady {
protected:
    AlertVO alertVo() override;
    void confirm() override;
};

/// Logs out.
class VqMeetingUserAnotherLogin : public MeetingUserAnotherLogin {
protected:
    AlertVO alertVo() override;
    void confirm() override;
};

/// Exits and opens the session's end page.
class VqMeetingIsOutOfTime : public MeetingIsOutOfTime {
protected:
    AlertVO alertVo() override;
    void confirm() override;
};

/// The same alert with the text for everybody.
class VqMeetingIsOutOfTimeAll : public VqMeetingIsOutOfTime {
protected:
    QString msg() const override;
    const Case& outOfTimeCase() const override { return FOR_EVERYBODY; }
};

/// Has a confirm button, which opens the trial's page and logs out.
class VqMeetingTrailOut : public MeetingTrailOut {
protected:
    AlertVO alertVo() override;
    void confirm() override;
};

/// Logs out.
class VqMeetingIsOver : public MeetingIsOver {
protected:
    void confirm() override;
};

/// Logs out.
class ReMeetingClosed4PadCommand : public ReMeetingClosedCommand {
protected:
    AlertVO alertVo() override;
    void confirm() override;
};

/// Answers the error codes with the pad's variants.
class ReSystemError4PadCommand : public ReSystemErrorCommand {
public:
    void execute() override;
};

} // namespace velquo
