/*
 * Maps the commands behind the client's own events: session changes, user streams, course files,
 * the media player, the whiteboard, chat and the classroom tools. Messages to and from the server
 * have their rows in initService(), so a tool often has one row here for its view event and
 * another there for its packet. One library row is replaced on the way, which means the
 * LibBootstrapCommands rows must already be in the map when this method runs.
 */
#include "app/wiring/Bootstraps.h"
#include "chat/commands/ChatMessageCommands.h"
#include "file/cabinet/CabinetCommands.h"
#include "file/document/ContentCommands.h"
#include "file/document/FileScaleCommands.h"
#include "file/media/MediaBarCommands.h"
#include "media/room/CardRefreshCommands.h"
#include "media/room/ReconnectCommands.h"
#include "media/room/RoomStreamCommands.h"
#include "media/user/UserAudioCommands.h"
#include "media/user/UserVideoCommands.h"
#include "paint/commands/PaintPageCommands.h"
#include "platform/wiring/CommandMap.h"
#include "session/meeting/MeetingCommands.h"
#include "session/pad/PadRoomChangeCommands.h"
#include "session/user/UserModelEvents.h"
#include "tools/countdown/CountDownCommands.h"
#include "tools/rollcall/RollCallCommands.h"
#include "tools/vote/VoteCommands.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initLogicCommand(CommandMap& commands) {
    // Session
    commands.map<GroupEvent, InItGroup4PadCommand>(GroupEvent::INIT_GROUP);
    // These rows take plain Event as the event class, while the constants come from UserListEvent,
    // ResetEvent and RoomEvent.
    commands.map<Event, UpdateUserListCommand>(UserListEvent::UPDATE);
    commands.map<Event, ResetCommand>(ResetEvent::RESET);
    commands.map<MeetingEvent, UpdateSessionStatusCommand>(MeetingEvent::MEETING_MODE_CHANGE);
    commands.map<Event, SelfJoinMainRoomCommand>(RoomEvent::SELF_JOIN_MAINROOM);

    // Audio and video
    commands.map<CheckUserStreamsEvent, CheckUserSteamsCommand>(CheckUserStreamsEvent::CHECK_AUDIO_VIDEO);
    commands.map<UserVideoEvent, CloseUserVideo4PadCommand>(UserVideoEvent::CLOSE);
    commands.map<UserVideoEvent, OpenUserVideoCommand>(UserVideoEvent::OPEN);
    commands.map<UserVideoEvent, ReceiveUserVideoCommand>(UserVideoEvent::RECEIVE);
    commands.map<UserAudioEvent, CloseUserAudioCommand>(UserAudioEvent::CLOSE);
    commands.map<UserAudioEvent, OpenUserAudioCommand>(UserAudioEvent::OPEN);
    commands.map<UserVideoEvent, CheckShowSecondUserCommand>(UserVideoEvent::CHECK_SECOND_USER);
    commands.map<Event, InitLeaderCommand>(MaintTeacherEvent::INIT);
    // Unlike the other UserVideoEvent types above, this one is mapped with Event as its class.
    // Keep that in mind when moving or unmapping it, since the class is part of the row.
    commands.map<Event, CheckUserCameraWH>(UserVideoEvent::CHECK_CAMERA_WH);
    // The rest of the connection's life is mapped elsewhere: CONNECT in the library rows, SUCCESS
    // and ERROR in initService().
    commands.map<NetConnectEvent, MediaInterruptedCommand>(NetConnectEvent::INTERRUPTED);
    commands.map<NetConnectEvent, MediaStillDownCommand>(NetConnectEvent::STILL_DOWN);
    commands.map<NetConnectEvent, MediaRestoredCommand>(NetConnectEvent::RESTORED);

    // Documents
    commands.map<CourseFileEvent, AddFileByCourseCommand>(CourseFileEvent::COURSE_ADD_FILE);
    commands.map<CourseFileEvent, RemoveFileByMaterialIdCommand>(CourseFileEvent::REMOVE_ROOM_FILE_BY_MATERIAL_ID);
    commands.map<FileViewEvent, FileContentAdd2FileViewComplete>(FileViewEvent::CONTENT_W_H_INIT);
    commands.map<SwfFileEvent, SwfChange4PadCommand>(SwfFileEvent::FRAME_CHANGE);
    // Takes out the library's page-change row by naming the same class, command and type. Run
    // before that row exists, this would have nothing to remove, and SwfChangeCommand would be
    // mapped afterwards. With the next row in place, a page change and a frame change both go to
    // SwfChange4PadCommand.
    commands.unmap<SwfFileEvent, SwfChangeCommand>(SwfFileEvent::PAGE_CHANGE);
    commands.map<SwfFileEvent, SwfChange4PadCommand>(SwfFileEvent::PAGE_CHANGE);

    // Media files
    commands.map<MediaPlayerEvent, MediaPlayerCommand>(MediaPlayerEvent::PAUSE);
    commands.map<MediaPlayerEvent, MediaPlayerCommand>(MediaPlayerEvent::PLAY);
    commands.map<MediaPlayerEvent, MediaPlayerCommand>(MediaPlayerEvent::SEEK);
    commands.map<MediaPlayerEvent, MediaPlayerCommand>(MediaPlayerEvent::REPALYER);
    // Volume and refresh have commands of their own, whereas pause, play, seek and REPALYER share
    // MediaPlayerCommand.
    commands.map<MediaPlayerEvent, MediaPlayerVolumeCommand>(MediaPlayerEvent::VOLUME);
    commands.map<MediaPlayerEvent, MediaPlayerRefreshCommand>(MediaPlayerEvent::REFRESH);

    // Whiteboard
    commands.map<PaintOpenToCmdEvent, PaintOpenCommand>(PaintOpenToCmdEvent::OPEN);

    // Chat
    commands.map<ChatOutMessageEvent, ChatOutMessageCommand>(ChatOutMessageEvent::ON_CHAT_MESSAGE);

    // Tools
    commands.map<RollCallPopupEvent, SendSytemStartRandomCommand>(RollCallPopupEvent::PLAY_RANDOM_NUM);
    commands.map<CountDownViewEvent, CountDownStartCommand>(CountDownViewEvent::START_COUNT);
    commands.map<TheVoteViewEvent, TheSyncVoteCommand>(TheVoteViewEvent::START_THE_VOTE);
    // The four vote steps go through one command. initService() has four to-server rows with the
    // same constant names, so a new step needs a row in both tables.
    commands.map<TheVoteViewEvent, TheSyncVoteCommand>(TheVoteViewEvent::STUDENT_VOTE);
    commands.map<TheVoteViewEvent, TheSyncVoteCommand>(TheVoteViewEvent::STOP_VOTE);
    commands.map<TheVoteViewEvent, TheSyncVoteCommand>(TheVoteViewEvent::END_VOTE);
    commands.map<CountIngViewEvent, CountDownIngCommand>(CountIngViewEvent::STOP_AND_PLAYER);
}
// clang-format on

} // namespace velquo
