#pragma once

#include "events/packer/PackSystemEvents.h"
#include "events/packer/PackSystemToServerEvents.h"
#include "service/socket/SendCommand.h"
#include "tools/vote/VoteEvents.h"

namespace velquo {

/// Announces a vote that the teacher has started.
class ReSystemStartTheVoteCommand : public Command<PackSystemVoteStartEvent> {
public:
    void execute() override;
};

/// Announces the published results.
class ReSystemEndTheVoteCommand : public Command<PackSystemVoteEndEvent> {
public:
    void execute() override;
};

/// Turns what the user did in the vote panel into a request.
class TheSyncVoteCommand : public Command<TheVoteViewEvent> {
public:
    void execute() override;
};

/// Sends a vote's start, an answer, its stop or the request to publish it.
class SesystemSyncTheVoteCommand : public SendCommand<PackSystemToServerTheVotetEvent> {
public:
    void execute() override;

private:
    void sendAndLog(PackCmdInVO&& record) const;
};

} // namespace velquo
