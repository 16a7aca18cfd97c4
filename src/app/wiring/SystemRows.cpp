/*
 * Maps the screen share, start-up, keyboard and server error events in two separate methods. The
 * screen share has three rows: a request to the server, the server's report and the client's own
 * event. The start-up row answers the event that ZT4PCContext::startup() dispatches last, so
 * initSystem() must have run by then.
 */
#include "app/startup/StartUpCommands.h"
#include "app/wiring/Bootstraps.h"
#include "app/wiring/ZT4PCContext.h"
#include "platform/wiring/CommandMap.h"
#include "session/pad/PadEndingCommands.h"
#include "tools/screenshare/ScreenShareCommands.h"
#include "view/main/MainFrameCommands.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initScreenShare(CommandMap& commands) {
    // Screen share
    commands.map<PackSystemToServerEvent, SeSystemSyncScreenShareCommand>(PackSystemToServerEvent::SYNC_SCREEN_SHARE_ON);
    // Shares its constant name with the sending row above; PackSystemEvent marks the incoming
    // side.
    commands.map<PackSystemEvent, ReSystemSyncScreenShareCommand>(PackSystemEvent::SYNC_SCREEN_SHARE_ON);
    commands.map<ScreenShareEvent, SyncScrrenShareCommand>(ScreenShareEvent::SYNC_SCREEN_SHARE);
}

void BootstrapCommands::initSystem(CommandMap& commands) {
    // Start-up
    commands.map<Event, StartUpCompleteCommand>(ContextEvent::STARTUP_COMPLETE);
    // Loading has its own event and command, so it is a separate step from STARTUP_COMPLETE.
    commands.map<LoadEvent, LoadingCompleteCommand>(LoadEvent::COMPLETE);

    // Keyboard
    commands.map<RootEvent, KeyBoardCommand>(RootEvent::KEYBOARD_UP);

    // Server errors
    commands.map<PackErrorMessageEvent, ReSystemError4PadCommand>(PackErrorMessageEvent::PACK_ERROR_MESSAGE);
}
// clang-format on

} // namespace velquo
