/*
 * Records the listeners that a mediator adds through `listen`, so that `detach` can take them off
 * again when the view leaves.
 */
#include "platform/wiring/Mediator.h"

#include <utility>

namespace velquo {

void MediatorBase::forwardToBus(std::initializer_list<EventType> types) {
    for (const EventType type : types)
        addViewListener(type, [this](Event& event) { dispatch(event); });
}

void MediatorBase::listen(EventDispatcher& source, EventType type, Listener listener, int priority) {
    // A late callback may get here after `detach`, when nothing would remove its listener any
    // more.
    if (detached_)
        return;
    source.addEventListener(type, listener, {.priority = priority});
    std::erase_if(subscriptions_, [&](const Subscription& old) {
        return !old.sourceLifeline.alive() || (old.source == &source && old.type == type && old.listener == listener);
    });
    subscriptions_.push_back({&source, Lifeline(source), type, std::move(listener)});
}

void MediatorBase::attach(std::shared_ptr<EventDispatcher> view) {
    view_ = std::move(view);
    onRegister();
}

void MediatorBase::detach() {
    // Set first, so that `onRemove` cannot add listeners through `listen` that would outlast the
    // view's stay.
    detached_ = true;
    for (const Subscription& subscription : std::exchange(subscriptions_, {})) {
        if (subscription.sourceLifeline.alive())
            subscription.source->removeEventListener(subscription.type, subscription.listener);
    }
    onRemove();
}

} // namespace velquo
