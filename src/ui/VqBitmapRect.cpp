/*
 * Makes a rectangle, puts it into the container if there is one, then places and fills it.
 * `IGNORED` shuts off its children from touches too.
 */
#include "ui/VqBitmapRect.h"

namespace velquo {

std::shared_ptr<VqBitmapRect> VqBitmapRect::create(int width, int height, Container* container, Touches touches,
                                                   Rgb color, int alpha, double sx, double sy) {
    auto rect = make<VqBitmapRect>();
    if (container)
        container->addChild(rect);
    rect->setPosition(sx, sy);
    rect->setWH(width, height, color, alpha);
    rect->setMouseEnabled(touches == Touches::TAKEN);
    rect->setMouseChildren(touches == Touches::TAKEN);
    return rect;
}

} // namespace velquo
