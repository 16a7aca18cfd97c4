/*
 * Fills the command map with the base rows for audio and video, documents, media files, users and
 * rooms. A row ties an event class and one of its type constants to the command that answers it.
 * Other tables build on this one: initLogicCommand() and initMobile() in BootstrapCommands unmap
 * six of these rows and map pad commands for the same types. This constructor therefore has to run
 * before those two, and a command renamed or replaced here must be changed in the matching unmap
 * call as well.
 */
#include "app/wiring/Bootstraps.h"
#include "events/packer/PackMeetingEvents.h"
#include "file/cabinet/CabinetCommands.h"
#include "file/document/ContentCommands.h"
#include "file/document/DocumentCommands.h"
#include "file/media/HLSModel.h"
#include "file/media/MediaCommands.h"
#include "media/connection/StreamService.h"
#include "media/device/DeviceCommands.h"
#include "media/stream/StreamModel.h"
#include "platform/wiring/CommandMap.h"
#include "session/entry/RoomEntryRequests.h"
#include "session/group/GroupRequests.h"
#include "session/meeting/MeetingCommands.h"
#include "session/presence/UserRequests.h"

namespace velquo {

// clang-format off: one row a line
LibBootstrapCommands::LibBootstrapCommands(CommandMap& commands) {
    // Audio and video
    commands.map<NetConnectEvent, NcConnectCommand>(NetConnectEvent::CONNECT);
    commands.map<CamSettingEvent, CamSettingCommand>(CamSettingEvent::CHANGE);
    commands.map<NetStreamSettingEvent, StreamSettingCommand>(NetStreamSettingEvent::CHANGE);

    // Documents
    commands.map<FileEvent, OpenFileCommand>(FileEvent::OPEN);
    commands.map<FileEvent, CloseFileCommand>(FileEvent::CLOSE);
    // DELETE keeps this command on the pad. initMobile() swaps the commands for OPEN, CLOSE and
    // SYNC but has no row for DELETE.
    commands.map<FileEvent, DeleteFileCommand>(FileEvent::DELETE);
    commands.map<FileEvent, SyncFileCommand>(FileEvent::SYNC);
    commands.map<SwfFileEvent, SwfReadyCommand>(SwfFileEvent::REDY);
    // This row holds only until initLogicCommand() unmaps it and gives PAGE_CHANGE to
    // SwfChange4PadCommand.
    commands.map<SwfFileEvent, SwfChangeCommand>(SwfFileEvent::PAGE_CHANGE);
    commands.map<FileLoadEvent, NormalSwfLoadCompleteCommand>(FileLoadEvent::LOAD_NORMAL_SWF_COMPLETE);
    // Of the three load results, this is the one initMobile() replaces; the plain SWF and image
    // rows stay in force.
    commands.map<FileLoadEvent, PPTLoadCompleteCommand>(FileLoadEvent::LOAD_PPT_COMPLETE);
    commands.map<FileLoadEvent, ImageLoadCompleteCommand>(FileLoadEvent::LOAD_IMAGE_COMPLETE);

    // Media files
    commands.map<MediaStreamEvent, MediaStreemCommand>(MediaStreamEvent::SEEK);
    // Seek, pause, REMUSE and volume share one command class, so the class alone does not say
    // which control was used; the event has to.
    commands.map<MediaStreamEvent, MediaStreemCommand>(MediaStreamEvent::PAUSE);
    commands.map<MediaStreamEvent, MediaStreemCommand>(MediaStreamEvent::REMUSE);
    commands.map<MediaStreamEvent, MediaStreemCommand>(MediaStreamEvent::VOLUME);
    commands.map<MediaEvent, OpenMediaCommand>(MediaEvent::OPEN);
    commands.map<MediaEvent, CloseMediaCommand>(MediaEvent::CLOSE);
    commands.map<MediaEvent, SyncMediaCommand>(MediaEvent::SYNC);

    // Users and rooms
    commands.map<PackSystemToServerHeartBeatEvent, SeHeartBeatRequestCommand>(PackSystemToServerHeartBeatEvent::BEAT);
    commands.map<PackUserToServerJoinRoomEvent, SeUserJoinRoomCommand>(PackUserToServerJoinRoomEvent::TO_SERVER_JION_ROOM);
    commands.map<PackUserToServerEvent, SeUserLeaveRoomCommand>(PackUserToServerEvent::TO_SERVER_LEAVE_ROOM);
    // Leaving, raising hands and setting the focus user share one event class. The type constant
    // picks the command, so HANDS_UP reaches this one and FOCUS_USER the next.
    commands.map<PackUserToServerEvent, SeUserSyncHandsUpCommand>(PackUserToServerEvent::TO_SERVER_HANDS_UP);
    commands.map<PackUserToServerEvent, SeUserSetFocusUserCommand>(PackUserToServerEvent::TO_SERVER_FOCUS_USER);
    commands.map<PackUserToServerSynVideoEvent, SeUserSynVideoCommand>(PackUserToServerSynVideoEvent::TO_SERVER_SYN_VIDEO);
    commands.map<PackUserToServerSynAudioEvent, SeUserSynAudioCommand>(PackUserToServerSynAudioEvent::TO_SERVER_SYN_AUDIO);
    commands.map<PackUserToServerGetRoomUsersEvent, SeUserGetRoomUsersCommand>(PackUserToServerGetRoomUsersEvent::TO_SERVER_GET_ULIST);
    commands.map<PackRoomToServerGetInitDataEvent, SeRoomGetInitDataCommand>(PackRoomToServerGetInitDataEvent::GET_INIT_DATA);
    commands.map<PackRoomToServerGetRoomListEvent, SeRoomGetRoomListCommand>(PackRoomToServerGetRoomListEvent::GET_ROOM_LIST);
    commands.map<PackRoomToServerCreateRoomEvent, SeRoomCreateRoomCommand>(PackRoomToServerCreateRoomEvent::CREATE_ROOM);
    commands.map<PackRoomToServerDeleteRoomsThanMainroomEvent, SeRoomDeleteRoomsThanMainroomCommand>(PackRoomToServerDeleteRoomsThanMainroomEvent::DELETE_ROOMS_THAN_MAINROOM);
    commands.map<PackRoomToServerDeleteRoomEvent, SeRoomDeleteRoomCommand>(PackRoomToServerDeleteRoomEvent::DELETE_ROOM);
    commands.map<PackRoomToServerCreateRoomsEvent, SeRoomCreateRoomsCommand>(PackRoomToServerCreateRoomsEvent::CREATE_ROOMS);
    // The event class in this row and the next is plain Event, though the constants belong to
    // PackRoomToServerEvent. An unmap call for either would have to name Event too.
    commands.map<Event, SeRoomTempBackToMainRoomCommand>(PackRoomToServerEvent::TEMP_BACK_TO_MAIN_ROOM);
    commands.map<Event, SeRoomBackToGroupCommand>(PackRoomToServerEvent::BACK_TO_GROUP);
    commands.map<PackRoomToServerChangeHostEvent, SeRoomChangeHosterCommand>(PackRoomToServerChangeHostEvent::CHANGE_HOST);
}
// clang-format on

} // namespace velquo
