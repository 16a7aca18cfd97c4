/*
 * Puts the short-lived shows on a layer placed over the classroom. The countdown and the roll call
 * are remembered, so that they can be updated, closed or replaced, whereas balloons and smileys
 * are handed to the layer and not tracked.
 */
#include "tools/animation/AnimationView.h"

#include "chat/view/effects/VqChatMagicAnimateView.h"
#include "configs/layout/RegionLayouts.h"
#include "tools/countdown/CountIngView.h"
#include "tools/rollcall/RandomSp.h"

namespace velquo {
namespace {

/// The chat's effects float over controls that must stay usable.
template <typename Effect>
std::shared_ptr<Effect> makeUntouchable() {
    auto effect = make<Effect>();
    effect->setMouseEnabled(false);
    effect->setMouseChildren(false);
    return effect;
}

} // namespace

void AnimationView::constructed() {
    KxSprite::constructed();
    RandomSp::unpackSkinsAhead();
}

void AnimationView::openCountIngView() {
    if (!countdown_)
        countdown_ = make<CountIngView>();
    addChild(countdown_)->setPosition(VqUILeftViewLayout::width, VqUITopViewLayout::height);
}

void AnimationView::upDataCountIng(int second) {
    // Without an open countdown the second is dropped, so openCountIngView has to come first.
    if (countdown_)
        countdown_->upDataCountIng(second);
}

void AnimationView::closeCountIngView() {
    // Empties the member as it removes the view, so later seconds are ignored and the next opening
    // builds a new countdown.
    removeChild(std::exchange(countdown_, nullptr));
}

void AnimationView::showRandom(const std::shared_ptr<UserVO>& user) {
    removeChild(rollCall_);
    rollCall_ = addChild(make<RandomSp>());
    rollCall_->start(user);
}

void AnimationView::showChatBall(BalloonColor color, const ChatVO& message) {
    addChild(makeUntouchable<VqChatBalloonAnimatedView>())->show(color, message);
}

void AnimationView::playMagicSmiley(const ChatVO& message) {
    addChild(makeUntouchable<VqChatMagicAnimateView>())->onPlay(message);
}

void AnimationView::destroy() {
    // Lets go of the layer's own references before the base class tears down the sprite.
    countdown_ = nullptr;
    rollCall_ = nullptr;
    KxSprite::destroy();
}

} // namespace velquo
