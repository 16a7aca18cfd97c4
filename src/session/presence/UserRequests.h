#pragma once

#include "events/packer/PackUserEvents.h"
#include "service/socket/SendCommand.h"

namespace velquo {

/// Tells the session that a user leaves a room.
class SeUserLeaveRoomCommand : public SendCommand<PackUserToServerEvent> {
public:
    void execute() override;
};

/// Tells the room that a hand goes up or down.
class SeUserSyncHandsUpCommand : public SendCommand<PackUserToServerEvent> {
public:
    void execute() override;
};

/// Tells the room whose video to follow.
class SeUserSetFocusUserCommand : public SendCommand<PackUserToServerEvent> {
public:
    void execute() override;
};

/// Tells the others in the room whether a user is speaking.
class SeUserSynAudioCommand : public SendCommand<PackUserToServerSynAudioEvent> {
public:
    void execute() override;
};

/// Tells the room whether a user's camera is on.
class SeUserSynVideoCommand : public SendCommand<PackUserToServerSynVideoEvent> {
public:
    void execute() override;
};

/// Grants or withdraws one right of a user.
class SeUserSynAuthCommand : public SendCommand<PackUserToServerSynAuthEvent> {
public:
    void execute() override;
};

} // namespace velquo
