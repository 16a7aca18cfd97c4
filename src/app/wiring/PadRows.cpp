#include "app/login/Load4InitParametersCommand.h"
#include "app/login/LoginCommands.h"
#include "app/wiring/Bootstraps.h"
#include "configs/layout/VqMainUIUpdateCommand.h"
#include "platform/wiring/CommandMap.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initMobile([[maybe_unused]] CommandMap& commands) {
    // Documents

    // Login
    commands.map<VqLoginEvent, VqLoginCompletedCommand>(VqLoginEvent::LOGIN_COMPLETE);
    commands.map<VqLoginEvent, Load4InitParametersCommand>(VqLoginEvent::LOAD4INIT);

    // Layout
    commands.map<VqUILayoutToCmdEvent, VqMainUIUpdateCommand>(VqUILayoutToCmdEvent::LAYOUT_UPDATE);
}
// clang-format on

} // namespace velquo
