#pragma once

#include "service/constants/ToolConstants.h"

namespace velquo {

/// What is remembered of the countdown between its messages. Times are in seconds.
struct CountDownFacts {
    /// The audience last asked for.
    CountConfConst getforeardType{};
    int totalTime = 0;
    /// What the own countdown started from.
    int myStartTime = 0;
    int userId = 0;
    int classRoomID = 0;
};

/// The countdown's facts, shared by its commands and the animation layer.
class ICountDownIngModel : public CountDownFacts {
public:
    virtual ~ICountDownIngModel() = default;

    /// Forgets everything, for the next class.
    virtual void clear() = 0;
};

/// Holds the facts of the running countdown.
class CountDownIngModel : public ICountDownIngModel {
public:
    void clear() override { static_cast<CountDownFacts&>(*this) = {}; }
};

} // namespace velquo
