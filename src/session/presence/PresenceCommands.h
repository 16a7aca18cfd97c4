#pragma once

#include "events/packer/PackMeetingEvents.h"
#include "events/packer/PackUserEvents.h"
#include "platform/wiring/Command.h"

namespace velquo {

class IMessageModel;
class IStreamModel;
class ISystemModel;
class IUser;
class IUserModel;

/// Takes a user out of the list of the room that it has left. The user stays in the session until its next join.
class ReUserLeaveRoomCommand : public Command<PackUserEvent> {
public:
    void execute() override;

protected:
    virtual void selfLeave();

    Inject<IUserModel> userModel{this};

private:
    void otherLeave(IUser& user, int roomId);

    Inject<IStreamModel> streamModel{this};
    Inject<ISystemModel> systemModel{this};
};

/// Raises or lowers a user's hand.
class ReUserSyncHandsUpCommand : public Command<PackUserEvent> {
public:
    void execute() override;

private:
    Inject<IUserModel> userModel{this};
};

/// Lets go of a user who has dropped out of the session.
class ReMeetingDisconnectCommand : public Command<PackMeetingEvent> {
public:
    void execute() override;

private:
    Inject<IMessageModel> messageModel{this};
    Inject<IUserModel> userModel{this};
};

/// Removes a user from the session and closes its streams.
class RemoveUserCommand : public Command<> {
public:
    explicit RemoveUserCommand(int userId) : userId_(userId) {}
    void execute() override;

private:
    int userId_;
    Inject<IUserModel> userModel{this};
};

} // namespace velquo
