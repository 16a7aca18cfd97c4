#pragma once

#include "platform/display/Sprite.h"
#include "platform/wiring/Mediator.h"
#include "tools/vote/VoteEvents.h"

namespace velquo {

class VQTheVoteView;

/// Holds the vote panel in the popup layer, and turns what the user does there into events.
class TheVoteView : public Sprite {
public:
    void theVoteIng(const TheVoteVo& vote);
    void stopVote();
    /// Also shows a panel that the user had closed.
    void endVote(const std::vector<VoteAnswer>& rows, int size);

protected:
    void constructed() override;

private:
    void onAnswer(int result);

    std::shared_ptr<VQTheVoteView> panel_;
};

/// Passes the panel's events on, and tells it of the stop and the results. The start comes through the popup layer.
class TheVoteViewMediator : public Mediator<TheVoteView> {
    void onRegister() override;
};

} // namespace velquo
