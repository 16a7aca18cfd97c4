/*
 * Holds the logical size of a control and paints its background. The setters for size and
 * background store their value and end in `updateRect`, which draws the rectangle from scratch out
 * of the stored state.
 */
#include "kxlibrary/mui/KxUISprite.h"

#include "platform/base/Numbers.h"

namespace velquo {

void KxUISprite::constructed() {
    KxSprite::constructed();
    initialize();
    createChildren();
}

void KxUISprite::setUiWidth(double width) {
    storeUiSize(width, uiHeight());
}

void KxUISprite::setUiHeight(double height) {
    storeUiSize(uiWidth(), height);
}

// Cuts 10.9 down to 10. A subclass that overrides the two setters can call this without running
// into its own overrides.
void KxUISprite::storeUiSize(double width, double height) {
    uiSize_ = {toInt32(width), toInt32(height)};
    updateRect();
}

void KxUISprite::setBackground(bool shown) {
    background_ = shown;
    updateRect();
}

void KxUISprite::setBackgroundColor(Rgb color) {
    backgroundColor_ = color;
    updateRect();
}

void KxUISprite::setBackgroundAlpha(double alpha) {
    backgroundAlpha_ = alpha;
    updateRect();
}

void KxUISprite::updateRect() {
    graphics().clear();
    // The clearing above has already happened, so hiding the background or setting a side to zero
    // also removes the old rectangle.
    if (!background_ || uiWidth() == 0 || uiHeight() == 0)
        return;
    graphics().beginFill(backgroundColor_, backgroundAlpha_);
    graphics().drawRect(0, 0, uiWidth(), uiHeight());
    graphics().endFill();
}

} // namespace velquo
