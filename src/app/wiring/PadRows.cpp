#include "app/wiring/Bootstraps.h"
#include "platform/wiring/CommandMap.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initMobile([[maybe_unused]] CommandMap& commands) {
    // Documents

    // Login

    // Layout
}
// clang-format on

} // namespace velquo
