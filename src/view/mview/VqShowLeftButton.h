#pragma once

#include "configs/layout/RegionLayouts.h"
#include "ui/VqBitmapRect.h"
#include "ui/VqButton.h"
#include "ui/VqSprite.h"

namespace velquo {

/// The button that opens and closes the user list: a small icon in a larger square that takes the tap.
class VqShowLeftButton : public VqSprite {
    void createChildren() override {
        const QSize square = VqUILeftViewLayout::btnRect;
        const QPoint icon = VqUILeftViewLayout::btnXY;
        VqBitmapRect::create(square.width(), square.height(), this, VqBitmapRect::Touches::TAKEN, 0x00FFFF, 0);
        VqButton::create("uopen1", "uopen2", {}, this, icon.x(), icon.y());
    }
};

} // namespace velquo
