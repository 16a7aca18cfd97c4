/*
 * Maps the traffic between the client and its servers, in both directions. An event with ToServer
 * in its class leads to a command that sends, and the matching Pack event leads to the command
 * that takes in what the server reports. Many pairs stand side by side, but for rooms, users and
 * streams most of the sending rows are in the library table. The method unmaps nothing and repeats
 * no type constant from the library, logic, pad or system rows, so it does not depend on when
 * those run.
 */
#include "app/wiring/Bootstraps.h"
#include "chat/commands/ChatMessageCommands.h"
#include "events/packer/PackSystemEvents.h"
#include "file/media/MediaCommands.h"
#include "file/protocol/FileReceiveCommands.h"
#include "file/protocol/FileSendCommands.h"
#include "media/sync/MediaSyncCommands.h"
#include "media/sync/RightsSyncCommands.h"
#include "paint/commands/PaintProtocolCommands.h"
#include "paint/commands/PointerFollowCommands.h"
#include "platform/wiring/CommandMap.h"
#include "service/socket/SocketEvent.h"
#include "session/entry/EntryEvents.h"
#include "session/group/GroupChangeCommands.h"
#include "session/meeting/MeetingCommands.h"
#include "session/pad/PadEndingCommands.h"
#include "session/pad/PadEntryCommands.h"
#include "session/pad/PadNoticeCommands.h"
#include "session/pad/PadRoomChangeCommands.h"
#include "session/presence/UserRequests.h"
#include "session/profile/ProfileCommands.h"
#include "tools/countdown/CountDownCommands.h"
#include "tools/rollcall/RollCallCommands.h"
#include "tools/setting/SettingCommands.h"
#include "tools/voice/VoiceCommands.h"
#include "tools/vote/VoteCommands.h"
#include "view/top/tabs/TopTabCommands.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initService(CommandMap& commands) {
    // Connection and meeting
    commands.map<Event, ConnectServiceCommand>(ConnectServiceEvent::CONNECT_SERVICES);
    // Success and failure of the media connection are separate from the socket rows below:
    // NetConnectEvent and SocketEvent each have their own ERROR constant and their own command.
    commands.map<NetConnectEvent, FMSNetConnectSuccessed4Pad>(NetConnectEvent::SUCCESS);
    commands.map<NetConnectEvent, MediaConnectFailedCommand>(NetConnectEvent::ERROR);
    commands.map<SocketEvent, SocketClose4PadCommand>(SocketEvent::CLOSE);
    commands.map<SocketEvent, SocketError4PadCommand>(SocketEvent::ERROR);
    commands.map<RoomEnteredEvent, ClassIsBackCommand>(RoomEnteredEvent::ENTERED);
    commands.map<PackMeetingToServerEvent, SeMeetingConnectCommand>(PackMeetingToServerEvent::CONNECT);
    // One event class carries connected, disconnected and closed, and each has its own command.
    // Disconnect and closed are different outcomes here, so handling added for one does not cover
    // the other.
    commands.map<PackMeetingEvent, ReMeetingConnect4PadCommand>(PackMeetingEvent::PACK_MEETING_CONNECTED);
    commands.map<PackMeetingEvent, ReMeetingDisconnectCommand>(PackMeetingEvent::PACK_MEETING_DISCONNECT);
    commands.map<PackMeetingEvent, ReMeetingClosed4PadCommand>(PackMeetingEvent::PACK_MEETING_CLOSED);
    commands.map<PackSystemToServerEvent, SeSystemChangeModeCommand>(PackSystemToServerEvent::CHANGE_SESSION_MODE);
    // The incoming half of a mode change; the row above is the outgoing half. Both classes have a
    // constant called CHANGE_SESSION_MODE, and the class in front of it decides the direction.
    commands.map<PackSystemEvent, ReSystemChangeSessionMode>(PackSystemEvent::CHANGE_SESSION_MODE);
    commands.map<PackMessageNotifyEvent, ReMessageNotify4PadCommand>(PackMessageNotifyEvent::PACK_MESSAGE_NOTIFY);
    commands.map<MessageEvent, ServerVersion4PadCommand>(MessageEvent::SERVER_VERSION);

    // Users and rooms
    commands.map<PackRoomEvent, ReRoomGroupCommand>(PackRoomEvent::UPDATE);
    // Reports a deleted room, while UPDATE from the same event class goes to ReRoomGroupCommand.
    // The request to delete is mapped in the library rows.
    commands.map<PackRoomEvent, ReRoomDeleteRoomCommand>(PackRoomEvent::DELETE_ROOM);
    commands.map<PackRoomGetInitDataEvent, ReRoomGetInitData4PadCommand>(PackRoomGetInitDataEvent::GET_INIT_DATA);
    // Answers GET_ROOM_LIST of PackRoomToServerGetRoomListEvent, whose sending row is in the
    // library table. Initial data, room creation and the user list are split between the two
    // tables in the same way.
    commands.map<PackRoomGetRoomListEvent, ReRoomGetRoomList4PadCommand>(PackRoomGetRoomListEvent::GET_ROOM_LIST);
    commands.map<PackRoomCreateRoomEvent, ReRoomCreateRoomCommand>(PackRoomCreateRoomEvent::CREATE_ROOM);
    commands.map<PackUserJoinRoomEvent, ReUserJoinRoomCommand>(PackUserJoinRoomEvent::PACK_USER_JION_ROOM);
    commands.map<PackUserEvent, ReUserLeaveRoom4PadCommand>(PackUserEvent::PACK_USER_LEAVE_ROOM);
    // PackUserEvent is shared by leaving, hands-up and the focus user. The third of these is
    // mapped further down, with audio and video.
    commands.map<PackUserEvent, ReUserSyncHandsUp4PadCommand>(PackUserEvent::SYNC_USER_HANDS_UP);
    commands.map<PackUserGetRoomUsersEvent, ReUserGetRoomUsersCommand>(PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST);
    // The sending row for rights stands here, although those for video and audio are in the
    // library table. Its incoming partner, PACK_USER_SYN_AUTH, is under audio and video.
    commands.map<PackUserToServerSynAuthEvent, SeUserSynAuthCommand>(PackUserToServerSynAuthEvent::TO_SERVER_SYN_AUTH);
    commands.map<HttpUserGetProfileEvent, GetUserProfileFromHttp>(HttpUserGetProfileEvent::GET_PROFILE);
    // Profiles and photos come over HTTP and not as Pack events. Asking and receiving are two
    // events with two commands, so the result is handled apart from the request that led to it.
    commands.map<HttpUserRetProfileEvent, RetUserProfileCommand>(HttpUserRetProfileEvent::RET_PROFILE);
    commands.map<HttpUserGetPhotoEvent, GetUserPhotoFromHttp>(HttpUserGetPhotoEvent::GET_PHOTO);
    commands.map<HttpUserRetPhotoEvent, RetUserPhotoCommand>(HttpUserRetPhotoEvent::RET_PHOTO);

    // Audio and video
    commands.map<PackUserEvent, ReUserSetFocusUser4PadCommand>(PackUserEvent::SET_FOCUS_USER);
    // Video, audio and rights each have their own event class and command, so a change in one of
    // them does not pass through the other two.
    commands.map<PackUserSynVideoEvent, ReUserSyncVideo4PadCommand>(PackUserSynVideoEvent::PACK_USER_SYN_VIDEO);
    commands.map<PackUserSynAudioEvent, ReUserSyncAudio4PadCommand>(PackUserSynAudioEvent::PACK_USER_SYN_AUDIO);
    commands.map<PackUserSynAuthEvent, ReUserSyncAuth4PadCommand>(PackUserSynAuthEvent::PACK_USER_SYN_AUTH);

    // Main frame
    commands.map<PackSystemToServerSyncNavTabEvent, SeSystemSyncTabCommand>(PackSystemToServerSyncNavTabEvent::SYNC_NAV_TAB);
    // Only the incoming row uses the shared PackSystemEvent; the outgoing one has a class of its
    // own. The two constants are both named SYNC_NAV_TAB.
    commands.map<PackSystemEvent, ReSystemSyncNavTab4Pad>(PackSystemEvent::SYNC_NAV_TAB);

    // Documents
    commands.map<PackFileToServerSyncFileStateEvent, SeFileSyncFileStateCommand>(PackFileToServerSyncFileStateEvent::SYNC_FILE_STATE);
    // State, removal, adding and assigning follow one pattern: a sending row, then the row for the
    // server's report. Keep the pairs together, since a sending row alone would leave this client
    // with no command for what comes back.
    commands.map<PackFileSyncFileStateEvent, ReFileSyncFileStatus4PadCommand>(PackFileSyncFileStateEvent::SYNC_FILE_STATE);
    commands.map<PackFileToServerRemoveFileEvent, SeFileRemoveFileCommand>(PackFileToServerRemoveFileEvent::REMOVE_FILE);
    commands.map<PackFileEvent, ReFileRemoveFileCommand>(PackFileEvent::REMOVE_FILE);
    commands.map<PackFileToServerAddFileEvent, SeFileAddFileCommand>(PackFileToServerAddFileEvent::ADD_FILE);
    commands.map<PackFileAddFileEvent, ReFileAddFile4PadCommand>(PackFileAddFileEvent::ADD_FILE);
    commands.map<PackFileToServerAssignFileEvent, SeFileAssignFileCommand>(PackFileToServerAssignFileEvent::ASSIGN_FILE);
    commands.map<PackFileAssignFileEvent, ReFileAssignFileCommand>(PackFileAssignFileEvent::ASSIGN_FILE);

    // Media files
    commands.map<PackFileToServerUpdateMediaStateEvent, SeFileUpdateMediaStateCommand>(PackFileToServerUpdateMediaStateEvent::UPDATE_MEDIA_STATE);
    // Updating and syncing media state are two exchanges with two event classes each way. The
    // receiving rows below come in the opposite order, sync first and then update.
    commands.map<PackFileToServerSyncMediaStateEvent, SeFileSyncMediaStateCommand>(PackFileToServerSyncMediaStateEvent::SYNC_MEIDA_STATE);
    commands.map<PackFileSyncMediaStateEvent, ReFileSyncMediaStateCommand>(PackFileSyncMediaStateEvent::SYNC_MEDIA_STATE);
    commands.map<PackFileUpdateMediaStateEvent, ReFileUpdateMediaStateCommand>(PackFileUpdateMediaStateEvent::UPDATE_MEDIA_STATE);
    commands.map<NetStreamEvent, MediaTotalTimeCommand>(NetStreamEvent::DURATION);
    // LOADED, TIME and ERROR complete the MediaStreamEvent rows. The library table holds the other
    // four types, which share a single command, while these three have one each.
    commands.map<MediaStreamEvent, MediaLoadedCommand>(MediaStreamEvent::LOADED);
    commands.map<MediaStreamEvent, MediaTimeCommand>(MediaStreamEvent::TIME);
    commands.map<MediaStreamEvent, MediaErrorCommand>(MediaStreamEvent::ERROR);

    // Whiteboard
    commands.map<PackPaintGetObjsEvent, RePaintGetObjsCommand>(PackPaintGetObjsEvent::PACK_PAINT_GET_OBJS);
    // Live strokes have their own rows both ways, apart from the two that fetch objects and
    // commands.
    commands.map<PackPaintLiveEvent, RePaintLiveCommand>(PackPaintLiveEvent::PACK_PAINT_LIVE);
    commands.map<PackPaintGetCmdsEvent, RePaintGetCmdsCommand>(PackPaintGetCmdsEvent::PACK_PAINT_GET_CMDS);
    commands.map<PackPaintToServerGetCmdsEvent, SePaintGetCmdsCommand>(PackPaintToServerGetCmdsEvent::GET_CMDS);
    commands.map<PackPaintToServerGetObjsEvent, SePaintGetObjsCommand>(PackPaintToServerGetObjsEvent::GET_OBJS);
    commands.map<PackPaintToServerLiveEvent, SePaintLiveCommand>(PackPaintToServerLiveEvent::PAINT_LIVE);
    commands.map<PackPaintToServerClearCmdEvent, SePaintClearDocCommand>(PackPaintToServerClearCmdEvent::CLEAR_PAINT_CMD);
    // The incoming half of clearing a document. The constant reads like a fetch, but the row leads
    // to RePaintClearDocCommand.
    commands.map<PackPaintGetClearEvent, RePaintClearDocCommand>(PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS);
    commands.map<PackSystemToServerSyncMouseFollowEvent, SeSystemSyncMouseCommand>(PackSystemToServerSyncMouseFollowEvent::SYNC_MOUSE_FOLLOW);
    // Pointer following is kept with the whiteboard although its events are of the PackSystem
    // family.
    commands.map<PackSystemSyncMouseFollowEvent, ReSystemSyncMouseCommand>(PackSystemSyncMouseFollowEvent::PACK_SYSTEM_SYNC_MOUSE_FOLLOW);

    // Chat
    commands.map<PackChatToServerEvent, SeChatSendCommand>(PackChatToServerEvent::TO_SERVER_SEND_CHAT);
    // Incoming chat enters here. Outgoing chat uses the row above, which
    // ChatInputPanelSubmitCommand reaches by dispatching TO_SERVER_SEND_CHAT with a filled ChatVO.
    commands.map<PackChatEvent, ReChatReceive4PadCommand>(PackChatEvent::PACK_CHAT_RECEIVE);

    // Tools
    commands.map<PackSystemToServerSetVoiceSettingEvent, SeSystemSetVoiceSettingCommand>(PackSystemToServerSetVoiceSettingEvent::SET_VOICE_SETTING);
    commands.map<PackSystemToServerGetVoiceSettingEvent, SeSystemGetVoiceSettingCommand>(PackSystemToServerGetVoiceSettingEvent::GET_VOICE_SETTING);
    commands.map<PackSystemToServerModifyVoiceSettingEvent, SeSystemModifyVoiceSettingCommand>(PackSystemToServerModifyVoiceSettingEvent::MODIFY_VOICE_SETTING);
    // Set, get and modify are three sending rows, but this is the one receiving row for voice
    // settings. The command is named for modifying, while the type it answers is
    // GET_VOICE_SETTING.
    commands.map<PackSystemGetVoiceSettingEvent, ReSystemModifyVoiceSetting4Pad>(PackSystemGetVoiceSettingEvent::PACK_SYSTEM_GET_VOICE_SETTING);
    commands.map<PackSystemSyncSettingEvent, ReSystemSyncSetting4Pad>(PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING);
    commands.map<PackSystemToServerSyncSettingEvent, SeSystemSyncSettingCommand>(PackSystemToServerSyncSettingEvent::SYNC_SETTING);
    commands.map<PackSystemToServerChangeSettingEvent, SeSystemChangeAllSettingCommand>(PackSystemToServerChangeSettingEvent::CHANGE_SETTING);
    // Changing all settings and syncing a setting are separate exchanges. This one comes back
    // through PackSystemEvent, the other through PackSystemSyncSettingEvent.
    commands.map<PackSystemEvent, ReSystemChanageAllSettingCommand>(PackSystemEvent::CHANGE_ALL_SETTING);
    commands.map<PackSystemToServerEvent, SeSystemRandomSelectCommand>(PackSystemToServerEvent::RANDOM_SELECT);
    commands.map<PackSystemEvent, ReSystemRandomSelect4Pad>(PackSystemEvent::RANDOM_SELECT);
    commands.map<PackSystemToServerSyncCountEvent, SesystemSyncStartCountDownCommand>(PackSystemToServerSyncCountEvent::ENTER_COUNT_DOWN);
    commands.map<PackSystemCountDownEvent, ReSystemCountDownCommand>(PackSystemCountDownEvent::PACK_SYSTEM_COUNT_DOWN);
    commands.map<PackSystemToServerTheVotetEvent, SesystemSyncTheVoteCommand>(PackSystemToServerTheVotetEvent::START_THE_VOTE);
    // All four vote steps are sent by the same command. On the way in there are only two rows, for
    // the start and the end of a vote, so student votes and STOP_VOTE have no receiving type of
    // their own in this table.
    commands.map<PackSystemToServerTheVotetEvent, SesystemSyncTheVoteCommand>(PackSystemToServerTheVotetEvent::STUDENT_VOTE);
    commands.map<PackSystemToServerTheVotetEvent, SesystemSyncTheVoteCommand>(PackSystemToServerTheVotetEvent::STOP_VOTE);
    commands.map<PackSystemToServerTheVotetEvent, SesystemSyncTheVoteCommand>(PackSystemToServerTheVotetEvent::END_VOTE);
    commands.map<PackSystemVoteStartEvent, ReSystemStartTheVoteCommand>(PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_START);
    commands.map<PackSystemVoteEndEvent, ReSystemEndTheVoteCommand>(PackSystemVoteEndEvent::PACK_SYSTEM_VOTE_END);
}
// clang-format on

} // namespace velquo
