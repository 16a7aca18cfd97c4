/*
 * Runs the roll call's show as a chain of steps. start() clears the last show, then sets the wheel
 * rolling while the head fades in. The wheel's last frame starts the flight, and the end of the
 * flight destroys the sprite.
 */
#include "tools/rollcall/RandomSp.h"

#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/managers/DomainClass.h"
#include "platform/movie/MovieClip.h"
#include "platform/time/Tween.h"
#include "session/user/UserVO.h"
#include "view/left/HeadIcon.h"
#include "view/mview/VqUserHeadIconView.h"

namespace velquo {

namespace {

constexpr auto& LAYOUT = VqUILayoutManager::animateView;
constexpr Seconds FADE_IN_TIME = 1.5s;
constexpr Seconds FLIGHT_TIME = 2s;
const QString ROLL_CLIP = "randomMc";

} // namespace

void RandomSp::unpackSkinsAhead() {
    DomainClass::unpackAhead({ROLL_CLIP});
}

void RandomSp::constructed() {
    KxSprite::constructed();
    // Made once and kept through release(); each show hands it a new head and user id.
    photoBinder_ = addChild(make<HeadIcon>());
}

void RandomSp::start(std::shared_ptr<UserVO> user) {
    user_ = std::move(user);
    // The remains of an unfinished show must go first, or its wheel and head would stay on the
    // stage beside the new ones.
    release();
    startRoll();
    showHead();
}

void RandomSp::startRoll() {
    roll_ = addChild(DomainClass::getMovieClip(ROLL_CLIP));
    roll_->setScale(LAYOUT.getRandomScale());
    roll_->setPosition(LAYOUT.getRandomMc());
    roll_->onFrame = {this, &RandomSp::onRollFrame};
    roll_->gotoAndPlay(1);
}

void RandomSp::showHead() {
    head_ = addChild(make<VqUserHeadIconView>());
    head_->userVo = user_;
    head_->setIconWH(LAYOUT.getRandomIconWH().width(), LAYOUT.getRandomIconWH().height());
    head_->setName(user_->nickName, LAYOUT.getRandomIconFontSize());
    head_->setPosition(LAYOUT.getRandomIconXY());
    head_->setAlpha(0);
    Tween::to(head_, FADE_IN_TIME, {.alpha = 1});

    photoBinder_->setHeadIconView(head_);
    photoBinder_->setUserId(user_->userId);
}

void RandomSp::onRollFrame() {
    // Runs on each frame of the wheel, and lets all but the last one pass.
    if (roll_->currentFrame() < roll_->totalFrames())
        return;
    removeChild(std::exchange(roll_, nullptr));
    fly();
}

void RandomSp::fly() {
    const QPointF target = LAYOUT.getRandomIconFlyXY();
    // The top of the arc lies halfway across and above the target, as y grows downwards. A flight
    // from x 400 to x 100 has it at x 250.
    const QPointF summit{(head_->x() + target.x()) / 2, target.y() - LAYOUT.getRandomIconFlyHeight()};
    Tween::to(head_, FLIGHT_TIME, {.x = target.x(), .y = target.y(), .through = summit},
              {.ease = Ease::QuintIn, .onComplete = {this, &RandomSp::destroy}});
}

void RandomSp::release() {
    removeChild(std::exchange(roll_, nullptr));
    // A flight left running would call destroy() at its end and so cut off the show that has just
    // begun.
    if (head_)
        Tween::killTweensOf(head_);
    removeChild(std::exchange(head_, nullptr));
}

void RandomSp::destroy() {
    release();
    KxSprite::destroy();
}

} // namespace velquo
