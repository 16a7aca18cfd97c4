#pragma once

#include "session/entry/LoginCommands.h"
#include "session/entry/RoomEntryCommands.h"

namespace velquo {

class IHeatBeatModel;

/// Also refreshes the teacher's card and the video area.
class FMSNetConnectSuccessed4Pad : public FMSNetConnectSuccessed {
protected:
    void audioFmsSuccessed() override;
    void videoFmsSuccessed() override;
};

/// Goes on from the login reply: applies the settings, joins a room and starts the heartbeat.
class ReMeetingConnect4PadCommand : public ReMeetingConnectedCommand {
public:
    void execute() override;

private:
    Inject<IHeatBeatModel> heartBeatModel{this};
};

/// Also sets the pad's tabs, menus and switches for the room.
class ReRoomGetInitData4PadCommand : public ReRoomGetInitDataCommand {
public:
    void execute() override;

protected:
    void updateTopTab() override;
    void openFile(int fileId) override;
};

/// Also fills the student's and the own card.
class ReRoomGetRoomList4PadCommand : public ReRoomGetRoomListCommand {
public:
    void execute() override;
};

/// Sets the chat, smiley, balloon and change-room controls as the session's settings and the own rights allow.
class ApplyRoomSwitchesCommand : public Command<> {
public:
    void execute() override;
};

} // namespace velquo
