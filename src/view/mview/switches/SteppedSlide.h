#pragma once

#include "platform/time/Timer.h"

namespace velquo {

/// Moves a coordinate between two stops in equal steps, so that a part of the way takes a part of the time.
class SteppedSlide : public Object {
public:
    SteppedSlide(Seconds travelTime, Seconds tick, Callback<double> moved, Callback<> arrived = {});

    void setStops(double first, double second);
    double firstStop() const { return firstStop_; }
    double secondStop() const { return secondStop_; }

    /// Takes over from a running slide. What stands on its target has arrived at once.
    void start(double from, double target);
    void stop() { timer_.reset(); }
    bool running() const { return timer_.running(); }

private:
    void step();

    Timer timer_;
    double stepsPerTravel_;
    Callback<double> moved_;
    Callback<> arrived_;
    double firstStop_ = 0;
    double secondStop_ = 0;
    double position_ = 0;
    double target_ = 0;
};

} // namespace velquo
