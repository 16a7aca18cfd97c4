/*
 * Turns pointer events into a change of picture and a callback, both held back while the button is
 * disabled. Subclasses can keep the picture still through `followsPointer` and still get the
 * callbacks.
 */
#include "kxlibrary/mui/KxButton.h"

namespace velquo {

void KxButton::createChildren() {
    skin_ = addChild(make<KxUIButtonSkin>());
    label_ = addChild(make<KxLabel>());
    // Keeps the label from becoming the pointer's target in place of the button.
    label_->setMouseEnabled(false);

    addEventListener(PointerEvent::CLICK, this, &KxButton::onClick);
    addEventListener(PointerEvent::PRESS, this, &KxButton::onPress);
    addEventListener(PointerEvent::RELEASE, this, &KxButton::onRelease);
    addEventListener(PointerEvent::OUT, this, &KxButton::onLeave);
    addEventListener(PointerEvent::ROLL_OUT, this, &KxButton::onLeave);
}

void KxButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled)
        skin_->updateMouseUp();
    else
        skin_->updateMouseDis();
}

void KxButton::destroy() {
    // Dropped first, so nothing can call the owner during or after destruction.
    callbacks_ = {};
    KxUISprite::destroy();
}

void KxButton::onClick() {
    if (enabled_)
        callbacks_.click();
}

void KxButton::onPress() {
    if (!enabled_)
        return;
    if (followsPointer())
        updateMouseDown();
    callbacks_.down();
}

void KxButton::onRelease() {
    // The picture goes up before the callback, so a picture that the callback sets stays.
    onLeave();
    if (enabled_)
        callbacks_.up();
}

void KxButton::onLeave() {
    if (enabled_ && followsPointer())
        updateMouseUp();
}

} // namespace velquo
