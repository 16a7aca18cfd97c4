#include "platform/events/EventDispatcher.h"

#include <QScopeGuard>
#include <QVarLengthArray>

#include <algorithm>
#include <ranges>
#include <utility>

namespace velquo {

void EventDispatcher::addEventListener(EventType type, Listener listener, ListenOptions options) {
    Entries entries = liveEntries(type);
    const auto isSame = [&](const Entry& entry) {
        return entry.options.phase == options.phase && entry.listener == listener;
    };
    if (std::ranges::any_of(entries, isSame))
        return;
    const auto runsLater = [&](const Entry& entry) { return entry.options.priority < options.priority; };
    entries.insert(std::ranges::find_if(entries, runsLater), {std::move(listener), options});
    store(type, std::move(entries));
}

void EventDispatcher::removeEventListener(EventType type, const Listener& listener, Phase phase) {
    const auto found = listeners_.find(type);
    if (found == listeners_.end())
        return;
    const auto goes = [&](const Entry& entry) { return entry.options.phase == phase && entry.listener == listener; };
    // A list that no delivery holds is changed in place: a view that leaves takes its listeners off lists that every
    // other view of its kind is on, and copying those lists for each of them grows with the square of their number.
    // Listeners whose owners have ended stay until the next adding, which is when a copy drops them.
    if (found->second.use_count() > 1) {
        Entries entries = liveEntries(type);
        std::erase_if(entries, goes);
        store(type, std::move(entries));
        return;
    }
    Entries& entries = *found->second;
    // What goes is dropped last, since it may drop a strongly bound owner, whose destructor must find the map in order.
    Entries gone;
    auto kept = entries.begin();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (goes(*entry)) {
            gone.push_back(std::move(*entry));
            continue;
        }
        if (kept != entry)
            *kept = std::move(*entry);
        ++kept;
    }
    entries.erase(kept, entries.end());
    if (entries.empty())
        listeners_.erase(found);
}

bool EventDispatcher::hasEventListener(EventType type) const {
    const auto found = listeners_.find(type);
    return found != listeners_.end() &&
           std::ranges::any_of(*found->second, [](const Entry& entry) { return bool(entry.listener); });
}

bool EventDispatcher::willTrigger(EventType type) const {
    for (const EventDispatcher* dispatcher = this; dispatcher; dispatcher = dispatcher->eventParent()) {
        if (dispatcher->hasEventListener(type))
            return true;
    }
    return false;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    struct Stop {
        EventDispatcher* dispatcher;
        std::shared_ptr<Object> keptAlive;
    };
    const auto self = weak_from_this().lock();
    QVarLengthArray<Stop, 16> ancestors;
    for (EventDispatcher* ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent())
        ancestors.push_back({ancestor, ancestor->weak_from_this().lock()});

    const Event::Journey outer = std::exchange(event.journey_, {.target = this});
    const auto resumeOuter = qScopeGuard([&] { event.journey_ = outer; });

    for (const Stop& stop : std::views::reverse(ancestors))
        stop.dispatcher->deliver(event, Phase::Capture);
    deliver(event, Phase::Bubble);
    if (event.bubbles()) {
        for (const Stop& stop : ancestors)
            stop.dispatcher->deliver(event, Phase::Bubble);
    }
    return !event.isDefaultPrevented();
}

EventDispatcher::Entries EventDispatcher::liveEntries(EventType type) const {
    Entries entries;
    if (const auto found = listeners_.find(type); found != listeners_.end()) {
        std::ranges::copy_if(*found->second, std::back_inserter(entries),
                             [](const Entry& entry) { return bool(entry.listener); });
    }
    return entries;
}

void EventDispatcher::store(EventType type, Entries entries) {
    // Dropping the old list may drop a strongly bound owner, whose destructor must find the map in order.
    const auto replaced = listeners_.extract(type);
    if (!entries.empty())
        listeners_.emplace(type, std::make_shared<Entries>(std::move(entries)));
}

void EventDispatcher::deliver(Event& event, Phase phase) {
    if (event.journey_.stopped)
        return;
    const auto found = listeners_.find(event.type());
    if (found == listeners_.end())
        return;
    const std::shared_ptr<const Entries> snapshot = found->second;
    event.journey_.currentTarget = this;
    for (const Entry& entry : *snapshot) {
        if (entry.options.phase == phase && !event.journey_.stoppedAtOnce)
            entry.listener(event);
    }
}

} // namespace velquo
