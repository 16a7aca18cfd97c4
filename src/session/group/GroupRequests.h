#pragma once

#include "events/packer/PackRoomEvents.h"
#include "service/socket/SendCommand.h"
#include "session/group/GroupEvents.h"

namespace velquo {

// The teacher's requests about rooms. No screen of the pad raises them.

/// Asks for the class to be split into groups.
class SeRoomCreateRoomsCommand : public SendCommand<PackRoomToServerCreateRoomsEvent> {
public:
    void execute() override;
};

/// Asks for one more room.
class SeRoomCreateRoomCommand : public SendCommand<> {
public:
    void execute() override;
};

/// Asks for every group room to be deleted.
class SeRoomDeleteRoomsThanMainroomCommand : public SendCommand<> {
public:
    void execute() override;
};

/// Asks for one room to be deleted.
class SeRoomDeleteRoomCommand : public SendCommand<PackRoomToServerDeleteRoomEvent> {
public:
    void execute() override;
};

/// Calls everybody back to the main room for a while.
class SeRoomTempBackToMainRoomCommand : public SendCommand<> {
public:
    void execute() override;
};

/// Sends everybody back to their groups.
class SeRoomBackToGroupCommand : public SendCommand<> {
public:
    void execute() override;
};

/// Asks for a room to get another host.
class SeRoomChangeHosterCommand : public SendCommand<PackRoomToServerChangeHostEvent> {
public:
    void execute() override;
};

/// Makes the user picked in the group list the leader of its room.
class GroupUserItemSetTeamCommand : public Command<GroupUserItemEvent> {
public:
    void execute() override;
};

} // namespace velquo
