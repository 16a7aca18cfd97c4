#include "app/startup/StartUpCommands.h"
#include "app/wiring/Bootstraps.h"
#include "app/wiring/ZT4PCContext.h"
#include "platform/wiring/CommandMap.h"
#include "session/pad/PadEndingCommands.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initScreenShare([[maybe_unused]] CommandMap& commands) {
    // Screen share
}

void BootstrapCommands::initSystem([[maybe_unused]] CommandMap& commands) {
    // Start-up
    commands.map<Event, StartUpCompleteCommand>(ContextEvent::STARTUP_COMPLETE);
    commands.map<LoadEvent, LoadingCompleteCommand>(LoadEvent::COMPLETE);

    // Keyboard

    // Server errors
    commands.map<PackErrorMessageEvent, ReSystemError4PadCommand>(PackErrorMessageEvent::PACK_ERROR_MESSAGE);
}
// clang-format on

} // namespace velquo
