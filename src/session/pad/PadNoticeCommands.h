#pragma once

#include "session/meeting/NoticeCommands.h"

namespace velquo {

/// Ends a trial with the alert that the pad can answer.
class ReMessageNotify4PadCommand : public ReMessageNotifyCommand {
protected:
    void endTrial() override;
};

/// Hands the server's version to the main view.
class ServerVersion4PadCommand : public ServerVersionCommand {
public:
    void execute() override;
};

} // namespace velquo
