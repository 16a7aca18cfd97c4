#pragma once

#include "events/packer/PackMeetingEvents.h"
#include "platform/wiring/Command.h"
#include "session/meeting/MessageEvent.h"

namespace velquo {

class IMeetingModel;
class IUserModel;

/// Turns a server notice into a line of the chat or the end of the session.
class ReMessageNotifyCommand : public Command<PackMessageNotifyEvent> {
public:
    void execute() override;

protected:
    virtual void endTrial();
    virtual void closeSession();

private:
    /// The text with its first mention of the review made a link.
    [[nodiscard]] QString getRemain5Msg(QString text) const;
    void showTip(const QString& text);
    /// Raises the text with the notice's time.
    void sendMsgEvent(EventType type, const QString& msg);

    Inject<IMeetingModel> meetingModel{this};
    Inject<IUserModel> userModel{this};
};

/// Takes the server's version from its notice.
class ServerVersionCommand : public Command<MessageEvent> {
public:
    void execute() override { serverVersion = event().msg; }

    QString serverVersion;
};

} // namespace velquo
