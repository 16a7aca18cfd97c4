/*
 * Walks a coordinate to its target by one equal step per timer tick. The stops must be set before
 * a slide starts, because the step length comes from their distance.
 */
#include "view/mview/switches/SteppedSlide.h"

#include <cmath>

namespace velquo {

SteppedSlide::SteppedSlide(Seconds travelTime, Seconds tick, Callback<double> moved, Callback<> arrived)
    : timer_(tick, Timer::FOR_EVER, {this, &SteppedSlide::step}),
      stepsPerTravel_(travelTime / tick),
      moved_(std::move(moved)),
      arrived_(std::move(arrived)) {}

void SteppedSlide::setStops(double first, double second) {
    firstStop_ = first;
    secondStop_ = second;
}

void SteppedSlide::start(double from, double target) {
    position_ = from;
    target_ = target;
    stop();
    if (from == target)
        arrived_();
    else
        timer_.start();
}

void SteppedSlide::step() {
    constexpr double tolerance = 0.01;
    const double length = std::abs(secondStop_ - firstStop_) / stepsPerTravel_;
    position_ += std::copysign(length, target_ - position_);
    // With stops 0 and 100 and ten steps, 10 remains at 90, which is under 10.01, so this tick
    // lands on 100.
    if (std::abs(target_ - position_) >= length + tolerance) {
        moved_(position_);
        return;
    }
    // Stopped before the callbacks, so that a callback may start a new slide.
    stop();
    moved_(target_);
    arrived_();
}

} // namespace velquo
