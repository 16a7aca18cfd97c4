#include "app/wiring/Bootstraps.h"
#include "platform/wiring/CommandMap.h"

namespace velquo {

// clang-format off: one row a line
LibBootstrapCommands::LibBootstrapCommands([[maybe_unused]] CommandMap& commands) {
    // Audio and video

    // Documents

    // Media files

    // Users and rooms
}
// clang-format on

} // namespace velquo
