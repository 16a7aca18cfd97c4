/*
 * Moves views by tween or at once; both ways first kill a running tween, which would otherwise
 * carry the view off again.
 */
#include "view/main/RegionView.h"

#include "platform/time/Tween.h"
#include "ui/style/VqTweenSpeed.h"

namespace velquo {

void slideTo(Node& view, QPoint place) {
    Tween::killTweensOf(view);
    if (view.position() != place)
        Tween::to(view, VqTweenSpeed::SPEED, {.x = place.x(), .y = place.y()});
}

void jumpTo(Node& view, QPoint place) {
    Tween::killTweensOf(view);
    view.setPosition(place);
}

} // namespace velquo
