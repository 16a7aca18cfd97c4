#include "platform/time/Frames.h"

#include "platform/events/EventLoop.h"
#include "platform/time/Timer.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace velquo {
namespace {

void runFrame();

struct Listener {
    Callback<> callback;
    /// Cleared by a removal while a frame runs, so that the frame can go on through the list by position.
    bool isListening = true;
};

std::vector<Listener> listeners;
bool isFrameRunning = false;
Timer frameTimer(FRAME_PERIOD, Timer::FOR_EVER, [] { runFrame(); });

bool isAmong(std::span<const Listener> candidates, const Callback<>& callback) {
    return std::ranges::any_of(
        candidates, [&](const Listener& listener) { return listener.isListening && listener.callback == callback; });
}

// A frame calls the listeners that it began with, each if it still listens when its turn comes. One that was removed
// earlier in the frame listens again only if it has been added again since, behind the ones that the frame began with.
void runFrame() {
    // A listener may turn an event loop, and with it a frame of its own, which must leave the list to this one.
    const bool isOutermost = !std::exchange(isFrameRunning, true);
    const std::size_t count = listeners.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Listener listener = listeners[index];
        if (listener.isListening || isAmong(std::span{listeners}.subspan(count), listener.callback))
            guarded(listener.callback);
    }
    if (!isOutermost)
        return;
    isFrameRunning = false;
    std::erase_if(listeners, [](const Listener& listener) { return !listener.isListening || !listener.callback; });
    if (listeners.empty())
        frameTimer.reset();
}

} // namespace

void addFrameListener(Callback<> listener) {
    if (!isAmong(listeners, listener))
        listeners.push_back({std::move(listener)});
    frameTimer.start();
}

void removeFrameListener(const Callback<>& listener) {
    if (!isFrameRunning) {
        std::erase_if(listeners, [&](const Listener& present) { return present.callback == listener; });
        return;
    }
    for (Listener& present : listeners) {
        if (present.callback == listener)
            present.isListening = false;
    }
}

bool isNextFrameNear() {
    return !Clock::isFrozen() && std::ranges::any_of(listeners, &Listener::isListening);
}

} // namespace velquo
