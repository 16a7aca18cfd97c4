/*
 * Plays the raised hand's countdown by letting a one-second timer choose the clip's frame.
 * Starting, stopping and running out all go through stop(), so the timer, the frame and the
 * visibility change together.
 */
#include "tools/hands/VqHandRiseView.h"

#include "app/VqViewManager.h"
#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/managers/DomainClass.h"
#include "platform/movie/MovieClip.h"

namespace velquo {

void VqHandRiseView::createChildren() {
    clip_ = addChild(DomainClass::getMovieClip("countdown"));
    clip_->setScale(VqUILayoutManager::userDownView.getCountDownScale());
    setSize(clip_->width(), clip_->height());
    timer_.onTick = {this, [this] { clip_->gotoAndStop(timer_.currentCount()); }};
    timer_.onComplete = {this, &VqHandRiseView::stop};
    VqViewManager::handRise = shared(this);
    stop();
}

void VqHandRiseView::start() {
    // Sets the count back to zero, so that a restart gets its full sixty ticks.
    stop();
    setVisible(true);
    timer_.start();
}

void VqHandRiseView::stop() {
    timer_.reset();
    clip_->gotoAndStop(1);
    setVisible(false);
}

void VqHandRiseView::toggle() {
    if (running())
        stop();
    else
        start();
}

void VqHandRiseView::destroy() {
    // Stopped first, so that no tick reaches the clip after the base class has cleaned up.
    timer_.stop();
    VqSprite::destroy();
}

} // namespace velquo
