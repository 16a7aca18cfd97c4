#pragma once

#include "platform/wiring/Mediator.h"
#include "tools/animation/AnimationView.h"

namespace velquo {

class ICountDownIngModel;
struct LibCountDownIngEvent;

/// Decides what each message opens, changes or closes on the animation layer.
class AnimationViewMediator : public Mediator<AnimationView> {
    void onRegister() override;
    void onCountdown(const LibCountDownIngEvent& state);

    Inject<ICountDownIngModel> countDownModel{this};
};

} // namespace velquo
