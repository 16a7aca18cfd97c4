#pragma once

#include "platform/events/EventLoop.h"

namespace velquo {

/// A function for any thread that has `callback` called on the application thread.
template <typename... Args>
auto posted(Callback<Args...> callback) {
    return [callback = std::move(callback)](std::remove_cvref_t<Args>... args) {
        post([callback, args...] { callback(args...); });
    };
}

} // namespace velquo
