#pragma once

#include "platform/wiring/Mediator.h"
#include "view/mview/switches/SlideSwitch.h"

namespace velquo {

class MovieClip;

/// The own card's microphone switch. Without the right to speak, a tap raises the hand instead: the knob goes to the
/// right and creeps back for a minute, and the hand comes down when it arrives or at a second tap.
class ButtonUserAudioView : public SlideSwitch {
public:
    static constexpr EventType STATUS_CHANGED{"audioStatusChanged"};

    ButtonUserAudioView() : SlideSwitch(STATUS_CHANGED, 300ms, 10ms) {}

    /// Granting the right ends a hand-up without a message.
    void setEnabled(bool enabled) override;
    /// Switching on implies the right.
    void setSelected(bool selected) override;

private:
    void createChildren() override;
    void showSettled() override;
    void onTapWithoutRight() override;

    void raiseHand();
    void creep();
    void lowerHand();
    void clearHandUp();
    void reportHand();

    std::shared_ptr<MovieClip> countdown_;
    Timer creepTimer_{1s, Timer::FOR_EVER, {this, &ButtonUserAudioView::creep}};
    bool handUp_ = false;
};

/// Passes the switch's hand-up on as a menu choice.
class MenuSpriteMediator : public Mediator<ButtonUserAudioView> {
    void onRegister() override;
};

} // namespace velquo
