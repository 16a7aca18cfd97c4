#pragma once

#include "platform/time/Clock.h"

namespace velquo {

/// How long a region takes to slide in or out.
struct VqTweenSpeed {
    static constexpr Seconds SPEED{0.5};
};

} // namespace velquo
