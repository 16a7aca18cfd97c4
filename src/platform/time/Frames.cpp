#include "platform/time/Frames.h"

#include "platform/events/EventLoop.h"
#include "platform/time/Timer.h"

#include <algorithm>
#include <vector>

namespace velquo {
namespace {

void runFrame();

std::vector<Callback<>> listeners;
Timer frameTimer(FRAME_PERIOD, Timer::FOR_EVER, [] { runFrame(); });

bool isListening(const Callback<>& listener) {
    return std::ranges::find(listeners, listener) != listeners.end();
}

void runFrame() {
    for (const Callback<>& listener : std::vector(listeners)) {
        if (isListening(listener))
            guarded(listener);
    }
    std::erase_if(listeners, std::logical_not());
    if (listeners.empty())
        frameTimer.reset();
}

} // namespace

void addFrameListener(Callback<> listener) {
    if (!isListening(listener))
        listeners.push_back(std::move(listener));
    frameTimer.start();
}

void removeFrameListener(const Callback<>& listener) {
    std::erase(listeners, listener);
}

} // namespace velquo
