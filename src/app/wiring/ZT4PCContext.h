#pragma once

#include "platform/wiring/Context.h"

namespace velquo {

/// The context has been wired.
struct ContextEvent : Event {
    static constexpr EventType STARTUP_COMPLETE{"startupComplete"};

    using Event::Event;
};

/// The client's context: fills the wiring tables, then sets the start-up going.
class ZT4PCContext : public Context {
public:
    using Context::Context;

private:
    void startup() override;
};

} // namespace velquo
