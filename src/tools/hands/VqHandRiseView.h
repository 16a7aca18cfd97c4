#pragma once

#include "platform/time/Timer.h"
#include "ui/VqSprite.h"

namespace velquo {

class MovieClip;

/// Counts down the minute of a raised hand, a frame a second. It is hidden while it does not run.
class VqHandRiseView : public VqSprite {
public:
    /// A running countdown begins again.
    void start();
    void stop();
    void toggle();
    [[nodiscard]] bool running() const { return timer_.running(); }

    void destroy() override;

protected:
    void createChildren() override;

private:
    static constexpr int SECONDS = 60;

    std::shared_ptr<MovieClip> clip_;
    Timer timer_{1s, SECONDS};
};

} // namespace velquo
