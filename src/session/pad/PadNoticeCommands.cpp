/*
 * Swaps the base handler's two endings for the pad's commands, and announces the version after the
 * base command has stored it in `serverVersion`.
 */
#include "session/pad/PadNoticeCommands.h"

#include "session/pad/PadEndingCommands.h"
#include "view/main/MainFrameEvents.h"

namespace velquo {

void ReMessageNotify4PadCommand::endTrial() {
    run<VqMeetingTrailOut>();
}

void ReMessageNotify4PadCommand::closeSession() {
    run<VqMeetingIsClosed>();
}

void ServerVersion4PadCommand::execute() {
    ServerVersionCommand::execute();
    dispatch(MainViewEvent{MainViewEvent::UPDATE_SERVER_VERSION, serverVersion});
}

} // namespace velquo
