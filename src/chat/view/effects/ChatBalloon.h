#pragma once

#include "chat/ChatVO.h"
#include "ui/VqSprite.h"

namespace velquo {

enum class BalloonColor { RED, BLUE };

/// A balloon that carries a sender's name and message.
class VQChatBalloonView : public VqSprite {
public:
    void setData(BalloonColor color, const ChatVO& message);
};

/// Lets one balloon drift down the stage, rest at the bottom and shrink away; then it removes itself.
class VqChatBalloonAnimatedView : public VqSprite {
public:
    void show(BalloonColor color, const ChatVO& message);
    void destroy() override;

private:
    void drift();

    std::shared_ptr<VQChatBalloonView> body_;
    /// Pixels a frame, to the right.
    double sidewaysSpeed_ = 2;
};

} // namespace velquo
