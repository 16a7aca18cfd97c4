#include "app/wiring/Bootstraps.h"
#include "chat/commands/ChatMessageCommands.h"
#include "platform/wiring/CommandMap.h"
#include "session/meeting/MeetingCommands.h"
#include "session/pad/PadRoomChangeCommands.h"
#include "session/user/UserModelEvents.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initLogicCommand([[maybe_unused]] CommandMap& commands) {
    // Session
    commands.map<GroupEvent, InItGroup4PadCommand>(GroupEvent::INIT_GROUP);
    commands.map<Event, UpdateUserListCommand>(UserListEvent::UPDATE);
    commands.map<Event, ResetCommand>(ResetEvent::RESET);
    commands.map<MeetingEvent, UpdateSessionStatusCommand>(MeetingEvent::MEETING_MODE_CHANGE);
    commands.map<Event, SelfJoinMainRoomCommand>(RoomEvent::SELF_JOIN_MAINROOM);

    // Audio and video

    // Main frame

    // Documents

    // Media files

    // Whiteboard

    // Chat
    commands.map<ChatOutMessageEvent, ChatOutMessageCommand>(ChatOutMessageEvent::ON_CHAT_MESSAGE);

    // Tools
}
// clang-format on

} // namespace velquo
