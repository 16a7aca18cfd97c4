#pragma once

#include "chat/view/effects/ChatBalloon.h"

namespace velquo {

class CountIngView;
class RandomSp;
struct UserVO;

/// The layer over the classroom for its short-lived shows: one countdown, one roll call, and any number of balloons
/// and magic smileys, which remove themselves.
class AnimationView : public KxSprite {
public:
    /// Also brings a running countdown to the top of the layer.
    void openCountIngView();
    void upDataCountIng(int second);
    void closeCountIngView();

    /// Replaces the previous roll call.
    void showRandom(const std::shared_ptr<UserVO>& user);

    void showChatBall(BalloonColor color, const ChatVO& message);
    void playMagicSmiley(const ChatVO& message);

    void destroy() override;

protected:
    void constructed() override;

private:
    std::shared_ptr<CountIngView> countdown_;
    std::shared_ptr<RandomSp> rollCall_;
};

} // namespace velquo
