/*
 * Turns messages from the context into calls on the animation layer. Chat effects and roll calls
 * are passed straight to the view, while a countdown message is first judged by its seconds and
 * status.
 */
#include "tools/animation/AnimationViewMediator.h"

#include "chat/events/ChatOutputEvents.h"
#include "tools/countdown/CountDownEvents.h"
#include "tools/countdown/CountDownIngModel.h"
#include "tools/rollcall/RollCallEvents.h"

namespace velquo {

void AnimationViewMediator::onRegister() {
    addContextListener(AnimationViewEvent::PLAY_MAGICSMILEY,
                       [this](AnimationViewEvent& effect) { view().playMagicSmiley(effect.chatVO); });
    addContextListener(AnimationViewEvent::SHOW_CHAT_BALL, [this](AnimationViewEvent& effect) {
        view().showChatBall(effect.isRedBall ? BalloonColor::RED : BalloonColor::BLUE, effect.chatVO);
    });
    addContextListener(RollCallEvent::PLAY, [this](RollCallEvent& rollCall) {
        // Only the first user drawn is shown; an empty list would have no front to take.
        if (!rollCall.users.empty())
            view().showRandom(rollCall.users.front());
    });
    addContextListener(LibCountDownIngEvent::OPEN_COUNT_ING, &AnimationViewMediator::onCountdown);
}

void AnimationViewMediator::onCountdown(const LibCountDownIngEvent& state) {
    // Tested before the pause, so a pause with 0 seconds closes the countdown, while one with 12
    // leaves the view as it stands.
    if (state.second <= 0 || state.status == SystemConst::COUNTDOWN_CLOSE) {
        countDownModel->userId = 0;
        countDownModel->classRoomID = 0;
        view().closeCountIngView();
    } else if (state.status != SystemConst::COUNTDOWN_PAUSE) {
        // Opens on each running message, because the view ignores seconds while no countdown
        // exists.
        view().openCountIngView();
        view().upDataCountIng(state.second);
    }
}

} // namespace velquo
