#pragma once

#include "chat/ChatVO.h"
#include "platform/events/WorkByTurns.h"
#include "ui/VqSprite.h"

namespace velquo {

class RichTextEx;
class TurnBudget;

enum class BalloonColor { RED, BLUE };

/// A balloon that carries a sender's name and message.
class VQChatBalloonView : public VqSprite {
public:
    void setData(BalloonColor color, const ChatVO& message);
    /// Lays out more of what the message text shows while the budget lasts, and says whether all of it is.
    bool layOutWithin(const TurnBudget& budget) const;

private:
    std::shared_ptr<RichTextEx> text_;
};

/// Lets one balloon drift down the stage, rest at the bottom and shrink away; then it removes itself.
class VqChatBalloonAnimatedView : public VqSprite {
public:
    void show(BalloonColor color, const ChatVO& message);
    void destroy() override;

private:
    /// Lays out more of the text's first lines; once they are, the balloon shows and starts to move.
    void layOut();
    [[nodiscard]] bool isLayingOut() const { return body_ && !isLaidOut_ && !destroyed(); }
    void drift();

    std::shared_ptr<VQChatBalloonView> body_;
    bool isLaidOut_ = false;
    /// Pixels a frame, to the right.
    double sidewaysSpeed_ = 2;
    /// In turns of their own, since a long text's first lines may take much of a frame.
    WorkByTurns layingOut_{this, &VqChatBalloonAnimatedView::layOut, &VqChatBalloonAnimatedView::isLayingOut,
                           NextTurn::AfterPainting};
};

} // namespace velquo
