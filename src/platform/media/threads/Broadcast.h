#pragma once

#include "platform/media/threads/Locked.h"

#include <functional>
#include <memory>
#include <vector>

namespace velquo {

/// Listens for as long as it is held. A call that is under way may still finish after it is dropped.
using Subscription = std::shared_ptr<void>;

/// Hands values to listeners, on the thread of the sender. Any thread may subscribe.
template <typename T>
class Broadcast {
public:
    using Listener = std::function<void(const T&)>;

    [[nodiscard]] Subscription subscribe(Listener listener) {
        auto subscription = std::make_shared<Listener>(std::move(listener));
        const auto listeners = listeners_.lock();
        std::erase_if(*listeners, [](const auto& known) { return known.expired(); });
        listeners->push_back(subscription);
        return subscription;
    }

    void send(const T& value) const {
        for (const auto& weakListener : listeners_.get()) {
            if (const auto listener = weakListener.lock())
                (*listener)(value);
        }
    }

private:
    Locked<std::vector<std::weak_ptr<Listener>>> listeners_;
};

} // namespace velquo
