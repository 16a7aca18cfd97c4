#pragma once

#include <chrono>
#include <functional>

namespace velquo::test {

/// Runs what has been posted to the event loop, and what that posts in turn.
void settle();

/// Runs the event loop until `condition` holds; false when it still does not after `limit` of real time.
/// A frozen clock stays where it is.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace velquo::test
