#pragma once

#include "platform/base/Callback.h"
#include "platform/events/Event.h"

#include <unordered_map>
#include <vector>

namespace velquo {

/// A handler that takes an `Event&`, a subclass (and then hears only that class) or nothing.
using Listener = Callback<Event&>;

/// When a listener hears an event: on its way down to a descendant, or at the target and on its way up.
enum class Phase : bool { Bubble, Capture };

struct ListenOptions {
    Phase phase = Phase::Bubble;
    /// Higher runs first; equal priorities run in the order of adding.
    int priority = 0;
};

/// Calls listeners by event type, synchronously and re-entrantly. Each step of a dispatch works on a snapshot of the
/// listeners, and the dispatch keeps its whole path alive, so a listener may remove or drop anything.
class EventDispatcher : public Object {
public:
    /// Adding the same listener again does nothing.
    void addEventListener(EventType type, Listener listener, ListenOptions options = {});
    void removeEventListener(EventType type, const Listener& listener, Phase phase = Phase::Bubble);

    template <typename Owner, typename Handler>
    void addEventListener(EventType type, Owner* owner, Handler handler, ListenOptions options = {}) {
        addEventListener(type, Listener(owner, std::move(handler)), options);
    }
    template <typename Owner, typename Method>
    void removeEventListener(EventType type, Owner* owner, Method method, Phase phase = Phase::Bubble) {
        removeEventListener(type, Listener(owner, method), phase);
    }

    void removeAllEventListeners() { listeners_.clear(); }

    [[nodiscard]] bool hasEventListener(EventType type) const;
    /// Whether this dispatcher or one above it listens for the type.
    [[nodiscard]] bool willTrigger(EventType type) const;

    /// False when a listener prevented the default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    /// The next dispatcher on the path of capturing and bubbling.
    [[nodiscard]] virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Entry {
        Listener listener;
        ListenOptions options;
    };
    using Entries = std::vector<Entry>;

    [[nodiscard]] Entries liveEntries(EventType type) const;
    void store(EventType type, Entries entries);
    void deliver(Event& event, Phase phase);

    /// A list that a delivery holds is never changed, only replaced, which makes a snapshot a pointer copy.
    std::unordered_map<std::string_view, std::shared_ptr<Entries>> listeners_;
};

} // namespace velquo
