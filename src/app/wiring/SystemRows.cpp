#include "app/wiring/Bootstraps.h"
#include "platform/wiring/CommandMap.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initScreenShare([[maybe_unused]] CommandMap& commands) {
    // Screen share
}

void BootstrapCommands::initSystem([[maybe_unused]] CommandMap& commands) {
    // Start-up

    // Keyboard

    // Server errors
}
// clang-format on

} // namespace velquo
