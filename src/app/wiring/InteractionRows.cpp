#include "app/wiring/Bootstraps.h"
#include "platform/wiring/CommandMap.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initInteractive([[maybe_unused]] CommandMap& commands) {
    // Session

    // Audio and video

    // Main frame

    // User cards and lists

    // Documents

    // Media files

    // Whiteboard

    // Chat

    // Tools
}
// clang-format on

} // namespace velquo
