#include "app/wiring/Bootstraps.h"
#include "media/connection/StreamService.h"
#include "platform/wiring/CommandMap.h"

namespace velquo {

// clang-format off: one row a line
LibBootstrapCommands::LibBootstrapCommands([[maybe_unused]] CommandMap& commands) {
    // Audio and video
    commands.map<NetConnectEvent, NcConnectCommand>(NetConnectEvent::CONNECT);

    // Documents

    // Media files

    // Users and rooms
}
// clang-format on

} // namespace velquo
