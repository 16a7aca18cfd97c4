#include "app/wiring/Bootstraps.h"
#include "chat/commands/ChatMessageCommands.h"
#include "platform/wiring/CommandMap.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initLogicCommand([[maybe_unused]] CommandMap& commands) {
    // Session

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
