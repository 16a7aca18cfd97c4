/*
 * Turns the fingers that are down at each update into calls on the pointer. A second finger
 * cancels the press of the first and starts a gesture, which lasts until no finger is left; it
 * zooms while it runs, or ends as a swipe.
 */
#include "platform/display/TouchReader.h"

#include "platform/display/Pointer.h"

#include <cmath>

namespace velquo {
namespace {

/// In pixels: how far the fingers must spread or close, and travel, before they mean it.
constexpr double PINCH_DISTANCE = 16;
constexpr double SWIPE_DISTANCE = 80;

} // namespace

void TouchReader::update(std::span<const QPointF> fingers) {
    if (fingers.size() >= 2)
        follow({fingers[0], fingers[1]});
    else if (fingers.empty() && gesture_)
        finishGesture();
    else if (fingers.empty())
        pointer_.release(pointer_.position());
    else if (pointer_.isDown())
        pointer_.move(fingers[0]);
    else if (!gesture_) // The finger that is left over from a gesture presses nothing.
        pointer_.press(fingers[0]);
}

void TouchReader::cancel() {
    gesture_.reset();
    pointer_.cancel();
}

void TouchReader::follow(QLineF fingers) {
    if (!gesture_) {
        pointer_.cancel();
        gesture_ = {fingers, fingers};
    }
    // Until zooming starts, the distance is measured from the start, so nothing is lost: from 100
    // to 110 does nothing, 118 then zooms by 1.18, and 130 after that by 130 / 118.
    const double before = gesture_->zooming ? gesture_->last.length() : gesture_->start.length();
    gesture_->zooming |= std::abs(fingers.length() - before) >= PINCH_DISTANCE;
    gesture_->last = fingers;
    if (gesture_->zooming && before > 0 && fingers.length() > 0 && fingers.length() != before)
        pointer_.zoom(fingers.center(), fingers.length() / before);
}

void TouchReader::finishGesture() {
    // The gesture is cleared before the pointer is called.
    const Gesture gesture = *std::exchange(gesture_, {});
    const QPointF travel = gesture.last.center() - gesture.start.center();
    if (gesture.zooming || travel.manhattanLength() < SWIPE_DISTANCE)
        return;
    // The longer axis decides: a travel of (-90, 30) swipes by (-1, 0). A tie counts as vertical.
    const bool sideways = std::abs(travel.x()) > std::abs(travel.y());
    pointer_.swipe(gesture.start.center(),
                   sideways ? QPoint{travel.x() > 0 ? 1 : -1, 0} : QPoint{0, travel.y() > 0 ? 1 : -1});
}

} // namespace velquo
