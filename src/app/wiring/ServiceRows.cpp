#include "app/wiring/Bootstraps.h"
#include "chat/commands/ChatMessageCommands.h"
#include "platform/wiring/CommandMap.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initService([[maybe_unused]] CommandMap& commands) {
    // Connection and meeting

    // Users and rooms

    // Audio and video

    // Main frame

    // Documents

    // Media files

    // Whiteboard

    // Chat
    commands.map<PackChatToServerEvent, SeChatSendCommand>(PackChatToServerEvent::TO_SERVER_SEND_CHAT);
    commands.map<PackChatEvent, ReChatReceive4PadCommand>(PackChatEvent::PACK_CHAT_RECEIVE);

    // Tools
}
// clang-format on

} // namespace velquo
