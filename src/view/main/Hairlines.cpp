/*
 * Gives two thin lines their colour and size from the layout constants once they are created; the
 * one under the top bar also ignores the mouse.
 */
#include "view/main/Hairlines.h"

#include "configs/layout/RegionLayouts.h"

namespace velquo {

void VqLineLeft::createChildren() {
    setBackground(true);
    setBackgroundColor(VqUILeftViewLayout::lineColor);
    setSize(VqUILeftViewLayout::lineWidth, VqUILeftViewLayout::lineHeight);
}

void VqLineTop::createChildren() {
    setMouseEnabled(false);
    setBackground(true);
    setBackgroundColor(VqUITopViewLayout::lineColor);
    setSize(VqUITopViewLayout::width, VqUITopViewLayout::lineThickness);
}

} // namespace velquo
