#pragma once

#include "events/packer/PackRoomEvents.h"
#include "events/packer/PackUserEvents.h"
#include "service/socket/SendCommand.h"

namespace velquo {

// Room entry sends four requests, each after the answer to the one before: the join, and then those for the room's
// initial data, the session's users and the room list.

/// Sends the join.
class SeUserJoinRoomCommand : public SendCommand<PackUserToServerJoinRoomEvent> {
public:
    void execute() override;
};

/// Asks for the initial data of the own room.
class GetSelfRoomInitData : public Command<> {
public:
    void execute() override;

private:
    Inject<IUserModel> userModel{this};
};

/// Sends the request for a room's initial data.
class SeRoomGetInitDataCommand : public SendCommand<PackRoomToServerGetInitDataEvent> {
public:
    void execute() override;
};

/// Asks for the users of the whole session.
class GetMeetingUsers : public Command<> {
public:
    void execute() override;
};

/// Sends the request for a user list.
class SeUserGetRoomUsersCommand : public SendCommand<PackUserToServerGetRoomUsersEvent> {
public:
    void execute() override;
};

/// Asks for all rooms.
class GetMeetingRooms : public Command<> {
public:
    void execute() override;
};

/// Sends the request for the room list.
class SeRoomGetRoomListCommand : public SendCommand<PackRoomToServerGetRoomListEvent> {
public:
    void execute() override;
};

} // namespace velquo
