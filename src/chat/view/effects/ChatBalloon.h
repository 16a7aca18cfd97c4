#pragma once

#include "chat/ChatVO.h"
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
    /// In turns of their own, since a long text's first lines may take much of a frame: the balloon shows once they
    /// are laid out, and then starts to move.
    void layOutLater();
    void layOut();
    void drift();

    std::shared_ptr<VQChatBalloonView> body_;
    /// Pixels a frame, to the right.
    double sidewaysSpeed_ = 2;
};

} // namespace velquo
