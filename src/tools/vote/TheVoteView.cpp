/*
 * Connects the vote panel with the rest of the program. Calls for the start, the stop and the
 * results go down to the panel; an answer or a press on close comes back through its callbacks and
 * is dispatched as an event, which the mediator forwards to the bus.
 */
#include "tools/vote/TheVoteView.h"

#include "events/packer/PackSystemEvents.h"
#include "tools/vote/VQTheVoteView.h"
#include "view/popup/PopupEvents.h"

namespace velquo {

void TheVoteView::constructed() {
    panel_ = addChild(make<VQTheVoteView>());
    panel_->sendFunc = {this, &TheVoteView::onAnswer};
    // Closing only raises an event. The view does not hide itself here, and the panel stays able
    // to take the results.
    panel_->onCloseFunc = {this, [this] { dispatchEvent(PopupViewEvent{PopupViewEvent::CLOSE_THEVOTE}); }};
}

void TheVoteView::theVoteIng(const TheVoteVo& vote) {
    panel_->theVoteIng(vote);
}

void TheVoteView::stopVote() {
    panel_->stopTheVote();
}

void TheVoteView::endVote(const std::vector<VoteAnswer>& rows, int size) {
    setVisible(true);
    panel_->endVote(rows, size);
}

void TheVoteView::onAnswer(int result) {
    TheVoteViewEvent answer{TheVoteViewEvent::STUDENT_VOTE};
    answer.result = result;
    dispatchEvent(answer);
}

void TheVoteViewMediator::onRegister() {
    forwardToBus({PopupViewEvent::CLOSE_THEVOTE, TheVoteViewEvent::START_THE_VOTE, TheVoteViewEvent::STUDENT_VOTE,
                  TheVoteViewEvent::STOP_VOTE, TheVoteViewEvent::END_VOTE});
    addContextListener(PackSystemVoteStopEvent::PACK_SYSTEM_VOTE_STOP, [this] { view().stopVote(); });
    addContextListener(LibEndTheVoteEvent::END_THEVOTE,
                       [this](LibEndTheVoteEvent& results) { view().endVote(results.objs, results.size); });
}

} // namespace velquo
