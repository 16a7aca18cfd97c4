/*
 * Extends the steps of entering a class with the pad's own views. Most overrides run the base
 * command and add refreshes around it, but videoFmsSuccessed() and updateTopTab() replace the base
 * version entirely. ApplyRoomSwitchesCommand is also used when a group is set up.
 */
#include "session/pad/PadEntryCommands.h"

#include "app/config/ClientConfig.h"
#include "chat/commands/ChatSettingCommands.h"
#include "file/document/FilePlayerCommands.h"
#include "media/room/CardRefreshCommands.h"
#include "media/room/RoomStreamCommands.h"
#include "media/user/UserMediaEvents.h"
#include "session/meeting/IHeatBeatModel.h"
#include "session/meeting/MeetingEvent.h"
#include "tools/menu/MenuCommands.h"
#include "tools/screenshare/ScreenShareCommands.h"
#include "tools/setting/SettingCommands.h"
#include "tools/voice/VoiceCommands.h"
#include "view/popup/PopupEvents.h"
#include "view/top/tabs/TopTabCommands.h"

namespace velquo {

void FMSNetConnectSuccessed4Pad::audioFmsSuccessed() {
    run<InitLeaderCommand>();
    FMSNetConnectSuccessed::audioFmsSuccessed();
}

void FMSNetConnectSuccessed4Pad::videoFmsSuccessed() {
    run<InitLeaderCommand>();
    run<CheckLeftVideoViewStatusCommand>();
}

void ReMeetingConnect4PadCommand::execute() {
    ReMeetingConnectedCommand::execute();
    run<InitSetting4Pad>();
    // Sent with its default values; the command mapped to this event supplies the room and the top
    // bar's status.
    dispatch(MeetingEvent{MeetingEvent::MEETING_MODE_CHANGE});
    run<CheckMeetingStatusAndJoinRoom>();
    // A configured value of 0 leaves the heartbeat off.
    if (ClientConfig::heartBeat != 0)
        heartBeatModel->start();
}

// The menus, switches and screen share are refreshed only once the base command has dealt with the
// room's data.
void ReRoomGetInitData4PadCommand::execute() {
    ReRoomGetInitDataCommand::execute();
    run<MenuSpriteUpdateCommand>();
    run<ApplyRoomSwitchesCommand>();
    run<CheckScreenShareCommand>();
}

void ReRoomGetInitData4PadCommand::updateTopTab() {
    run<TopTabUpdate4PadCommand>();
}

void ReRoomGetInitData4PadCommand::openFile(int fileId) {
    ReRoomGetInitDataCommand::openFile(fileId);
    run<FilePlayerUpdateCommand>();
}

void ReRoomGetRoomList4PadCommand::execute() {
    ReRoomGetRoomListCommand::execute();
    dispatch(UserVideoEvent{UserVideoEvent::CHECK_SECOND_USER});
    run<UpdateSelfSpCommand>();
    const auto self = userModel->userself();
    self->updateJoinRoom(self->roomId(), self->roomId());
    // Comes last, after the requests to refresh the cards. This also takes down the indication
    // that SocketError4PadCommand opens, so a successful reconnection ends here.
    dispatch(PopupViewEvent{PopupViewEvent::CLOSE_LOADING});
}

void ApplyRoomSwitchesCommand::execute() {
    run<SettingCanChatCommand>();
    run<SettingMagicSmileyCommand>();
    run<SettingBalloonCommand>();
    run<SettingChangeRoomCommand>();
}

} // namespace velquo
