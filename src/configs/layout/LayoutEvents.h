#pragma once

#include "configs/layout/VqUILayoutManager.h"
#include "platform/events/Event.h"

namespace velquo {

/// A view asks for a change of the layout.
struct VqUILayoutToCmdEvent : Event {
    static constexpr EventType LAYOUT_UPDATE{"VqUILayoutToCmdEvent.LAYOUT_UPDATE"};

    VqUILayoutToCmdEvent(EventType type, LayoutCode layout) : Event(type), layout(layout) {}

    LayoutCode layout;
};

/// The region layouts have changed; the regions follow.
struct VqUILayoutToViewEvent : Event {
    static constexpr EventType LAYOUT_UPDATE{"VqUILayoutToViewEvent.LAYOUT_UPDATE"};

    VqUILayoutToViewEvent(EventType type, LayoutCode layout) : Event(type), layout(layout) {}

    LayoutCode layout;
};

} // namespace velquo
