#pragma once

#include "session/group/GroupSetUpCommands.h"
#include "session/presence/PresenceCommands.h"

namespace velquo {

/// Also clears the screen of the room that the own user has left.
class ReUserLeaveRoom4PadCommand : public ReUserLeaveRoomCommand {
protected:
    void selfLeave() override;
};

/// The pad shows raised hands through the user model's events alone.
class ReUserSyncHandsUp4PadCommand : public ReUserSyncHandsUpCommand {};

/// Clears away the room that the own user is leaving: its views, its streams, the own hand and its media.
class ResetCommand : public Command<> {
public:
    void execute() override;

private:
    Inject<IStreamModel> streamModel{this};
    Inject<IUserModel> userModel{this};
};

/// Also sets the pad's tabs, switches and menus for the room.
class InItGroup4PadCommand : public InitGroupCommand {
public:
    void execute() override;
};

/// Brings the main room's cards and voices back after a change of the groups.
class SelfJoinMainRoomCommand : public Command<> {
public:
    void execute() override;

private:
    Inject<IMessageModel> messageModel{this};
    Inject<IUserModel> userModel{this};
};

} // namespace velquo
