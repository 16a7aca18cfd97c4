#pragma once

#include "platform/time/Timer.h"
#include "platform/wiring/Actor.h"
#include "session/meeting/IHeatBeatModel.h"

namespace velquo {

/// Raises the request for a beat at every tick of its timer.
class HeartBeatModel final : public Actor, public IHeatBeatModel {
public:
    void start() override;
    void stop() override { timer_.reset(); }

    std::optional<std::chrono::milliseconds> seTime() const override { return seTime_; }
    void setSeTime(std::chrono::milliseconds time) override { seTime_ = time; }

private:
    void beat();

    Timer timer_{1s, Timer::FOR_EVER, {this, &HeartBeatModel::beat}};
    std::optional<std::chrono::milliseconds> seTime_;
};

} // namespace velquo
