/*
 * Implements the sliding knob that the card's switches share. A tap or a call to setSelected
 * changes the state at once and starts the slide; the caption stays hidden until the knob arrives
 * and showSettled draws the result. Subclasses call build before anything else, since it creates
 * the parts that the other methods use.
 */
#include "view/mview/switches/SlideSwitch.h"

#include "app/utils/DisplayUtils.h"
#include "configs/layout/VqUILayoutManager.h"
#include "view/main/ClassroomTapEvent.h"

namespace velquo {

SlideSwitch::SlideSwitch(EventType changed, Seconds travelTime, Seconds tick)
    : slide_(travelTime, tick, {this, [this](double x) { knob_->setX(x); }}, {this, &SlideSwitch::onArrived}),
      changed_(changed) {}

void SlideSwitch::build(const QString& baseSkin, const QString& knobSkin, const QString& text) {
    base_ = VqImage::create(baseSkin, this);
    setSize(base_->uiWidth(), base_->uiHeight());
    label_ = VqLabel::create({}, 0, 0, this, 0, 0, VqUILayoutManager::userDownView.getDownLabelFontSize());
    knob_ = addChild(make<KxSprite>());
    knobImage_ = VqImage::create(knobSkin, knob_.get());

    // The gap above the knob is also kept at both ends. A base of 80 by 30 with a knob of 24 by 24
    // gives an inset of 3 and stops at 3 and 53.
    const double inset = (uiHeight() - knobImage_->uiHeight()) / 2.0;
    slide_.setStops(inset, uiWidth() - knobImage_->uiWidth() - inset);
    knob_->setPosition(inset, inset);
    showCaption(text, 0x000000);

    setMouseChildren(false);
    addEventListener(PointerEvent::CLICK, this, &SlideSwitch::onTap);
}

void SlideSwitch::setEnabled(bool enabled) {
    enabled_ = enabled;
    setSelected(false);
}

void SlideSwitch::setSelected(bool selected) {
    selected_ = selected;
    label_->setVisible(false);
    // Starting from the knob's present place lets a change of mind in mid-slide turn it round
    // without a jump.
    slide_.start(knob_->x(), selected ? rightStop() : leftStop());
}

void SlideSwitch::updateByRole(UserRoleType role) {
    takesTaps_ = role == UserRoleType::MEMBER || role == UserRoleType::VIP_GUEST;
    if (takesTaps_)
        ColorUtil::recover(*this);
    else
        ColorUtil::discoloration(*this);
}

void SlideSwitch::showCaption(const QString& text, Rgb color) {
    label_->setText(text);
    label_->setColor(color);
    label_->suitText();
    // With the knob of 24 at 3 on a base 80 wide, the free part runs from 27 to 80, and a caption
    // 20 wide goes to 43.5.
    const bool knobAtLeft = knob_->x() == leftStop();
    const double left = knobAtLeft ? knob_->x() + knobImage_->uiWidth() : 0;
    const double right = knobAtLeft ? uiWidth() : knob_->x();
    label_->setPosition((left + right - label_->uiWidth()) / 2, VqUILayoutManager::userDownView.getDownLabelY());
    label_->setVisible(true);
}

void SlideSwitch::onTap() {
    if (!takesTaps_ || !classroomAnswers(*this))
        return;
    if (!enabled_) {
        onTapWithoutRight();
        return;
    }
    // Remembered until arrival, so that slides begun by code alone raise no event.
    tapped_ = true;
    setSelected(!selected_);
}

void SlideSwitch::onArrived() {
    showSettled();
    if (std::exchange(tapped_, false))
        dispatchEvent(Event{changed_});
}

} // namespace velquo
