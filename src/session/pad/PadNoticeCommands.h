#pragma once

#include "session/meeting/NoticeCommands.h"

namespace velquo {

/// Ends a trial or a closed session with the alerts whose answer on the pad also leaves the class.
class ReMessageNotify4PadCommand : public ReMessageNotifyCommand {
protected:
    void endTrial() override;
    void closeSession() override;
};

/// Hands the server's version to the main view.
class ServerVersion4PadCommand : public ServerVersionCommand {
public:
    void execute() override;
};

} // namespace velquo
