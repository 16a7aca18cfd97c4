/*
 * Turns the library's document handling into the pad's, then adds the login and layout rows. Five
 * library rows are unmapped first and the same five event types are mapped again with pad
 * commands. The library rows must already be in the map, but the order against initLogicCommand()
 * is free, as the two methods share no event type.
 */
#include "app/login/Load4InitParametersCommand.h"
#include "app/login/LoginCommands.h"
#include "app/wiring/Bootstraps.h"
#include "configs/layout/VqMainUIUpdateCommand.h"
#include "file/document/ContentCommands.h"
#include "file/document/DocumentCommands.h"
#include "platform/wiring/CommandMap.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initMobile(CommandMap& commands) {
    // Documents
    commands.unmap<FileEvent, CloseFileCommand>(FileEvent::CLOSE);
    commands.unmap<FileEvent, OpenFileCommand>(FileEvent::OPEN);
    commands.unmap<FileLoadEvent, PPTLoadCompleteCommand>(FileLoadEvent::LOAD_PPT_COMPLETE);
    commands.unmap<FileEvent, SyncFileCommand>(FileEvent::SYNC);
    commands.unmap<SwfFileEvent, SwfReadyCommand>(SwfFileEvent::REDY);
    // From here each type removed above gets its new command: CLOSE, for example, goes from
    // CloseFileCommand to VqCloseFileCommand. An unmap without its partner here would leave the
    // type unanswered by this table.
    commands.map<FileEvent, VqCloseFileCommand>(FileEvent::CLOSE);
    commands.map<FileEvent, VqOpenFileCommand>(FileEvent::OPEN);
    commands.map<FileLoadEvent, VqPPTLoadCompleteCommand>(FileLoadEvent::LOAD_PPT_COMPLETE);
    commands.map<FileEvent, VqSyncFileCommand>(FileEvent::SYNC);
    commands.map<SwfFileEvent, SwfReady4PadCommand>(SwfFileEvent::REDY);

    // Login
    commands.map<VqLoginEvent, VqLoginCompletedCommand>(VqLoginEvent::LOGIN_COMPLETE);
    commands.map<VqLoginEvent, Load4InitParametersCommand>(VqLoginEvent::LOAD4INIT);

    // Layout
    commands.map<VqUILayoutToCmdEvent, VqMainUIUpdateCommand>(VqUILayoutToCmdEvent::LAYOUT_UPDATE);
}
// clang-format on

} // namespace velquo
