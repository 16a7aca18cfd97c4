#pragma once

#include "platform/time/Clock.h"

#include <memory>

struct xcb_connection_t;

namespace velquo::bench {

/// Asks a program whether it responds, as a window manager does (_NET_WM_PING). A Qt program answers from the event
/// loop of its application thread, so the wait is what a tap would have to endure.
class WindowPinger {
public:
    /// For the only visible window of an X display. Throws `std::runtime_error` if there is none.
    explicit WindowPinger(const QString& display);

    /// Blocks until the answer has come, and says how long that took. Throws `std::runtime_error` if none comes.
    Seconds ping();

private:
    [[nodiscard]] std::uint32_t atom(std::string_view name) const;
    [[nodiscard]] std::uint32_t visibleChildOf(std::uint32_t root) const;
    void awaitAnswer() const;

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
    std::uint32_t window_ = 0;
    std::uint32_t protocolsAtom_ = 0;
    std::uint32_t pingAtom_ = 0;
};

} // namespace velquo::bench
