/*
 * Runs the microphone switch, and a hand-up on the same knob while the right to speak is lacking.
 * A tap without the right tweens the knob to one end; on arrival the hand is raised or lowered and
 * a menu event reports it. While raised, a timer moves the knob back step by step. The base
 * class's slide, the tween and this timer all move one knob, so whichever takes over must stop the
 * others.
 */
#include "view/mview/switches/ButtonUserAudioView.h"

#include "app/config/LanguageUtil.h"
#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/managers/DomainClass.h"
#include "platform/movie/MovieClip.h"
#include "platform/time/Tween.h"
#include "view/menu/MenuEvents.h"

namespace velquo {
namespace {

constexpr Rgb OFF_COLOR = 0x83CE35;
constexpr Rgb ON_COLOR = 0xFFFFFF;
constexpr Seconds HAND_TWEEN_TIME = 0.5s;
/// Sixty of these steps cover the knob's travel.
constexpr double CREEP_STEP = 1.32;

} // namespace

void ButtonUserAudioView::createChildren() {
    build("u_5_1", "u_5_3", LanguageUtil::getText(600));
    // As a child of the knob, the countdown travels with it.
    countdown_ = knob_->addChild(DomainClass::getMovieClip("daojishi"));
    countdown_->setScale(VqUILayoutManager::animateView.getRandomScale());
    const double inset = (knobImage_->uiWidth() - countdown_->width()) / 2;
    countdown_->setPosition(inset, inset);
    clearHandUp();
}

// Granting clears the hand-up first, which also kills the tween, so only a withdrawal can be held
// back by the check below.
void ButtonUserAudioView::setEnabled(bool enabled) {
    if (enabled)
        clearHandUp();
    // A knob that is on its way to raise or lower the hand finishes that.
    if (!Tween::isTweening(knob_))
        SlideSwitch::setEnabled(enabled);
}

void ButtonUserAudioView::setSelected(bool selected) {
    if (selected) {
        // Set directly, because setEnabled would also slide the knob to off.
        enabled_ = true;
        clearHandUp();
    }
    SlideSwitch::setSelected(selected);
}

void ButtonUserAudioView::showSettled() {
    base_->setSource(selected() ? "u_5_2" : "u_5_1");
    knobImage_->setSource(enabled() ? "u_5_4" : "u_5_3");
    if (selected())
        showCaption(LanguageUtil::getText(602), ON_COLOR);
    else
        showCaption(enabled() ? LanguageUtil::getText(601) : LanguageUtil::getText(600), OFF_COLOR);
}

void ButtonUserAudioView::onTapWithoutRight() {
    handUp_ = !handUp_;
    slide_.stop();
    creepTimer_.reset();
    label_->setVisible(false);
    if (handUp_)
        Tween::to(knob_, HAND_TWEEN_TIME, {.x = rightStop()}, {.onComplete = {this, &ButtonUserAudioView::raiseHand}});
    else
        Tween::to(knob_, HAND_TWEEN_TIME, {.x = leftStop()}, {.onComplete = {this, &ButtonUserAudioView::lowerHand}});
}

void ButtonUserAudioView::raiseHand() {
    base_->setSource("u_5_2");
    showCaption(LanguageUtil::getText(603), ON_COLOR);
    countdown_->setVisible(true);
    countdown_->gotoAndPlay(1);
    creepTimer_.restart();
    reportHand();
}

void ButtonUserAudioView::creep() {
    // The clamp makes the last step land exactly on the stop, so the equality test below is
    // reliable.
    knob_->setX(std::max(leftStop(), knob_->x() - scaled(CREEP_STEP)));
    if (knob_->x() == leftStop())
        lowerHand();
}

// The order matters: clearing kills the tween, without which setEnabled(false) might be skipped,
// and resets handUp_, so that the report carries false. The slide that setEnabled starts leads to
// showSettled, which restores the skins and caption.
void ButtonUserAudioView::lowerHand() {
    clearHandUp();
    setEnabled(false);
    reportHand();
}

void ButtonUserAudioView::clearHandUp() {
    handUp_ = false;
    Tween::killTweensOf(knob_);
    creepTimer_.reset();
    countdown_->stop();
    countdown_->setVisible(false);
}

void ButtonUserAudioView::reportHand() {
    dispatchEvent(
        MenuSpriteEvent{MenuSpriteEvent::ITEM_CLICK, {.id = MenuItemConst::HANDS_UP, .name = "举手"}, handUp_});
}

void MenuSpriteMediator::onRegister() {
    forwardToBus(MenuSpriteEvent::ITEM_CLICK);
}

} // namespace velquo
