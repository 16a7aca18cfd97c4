#pragma once

#include "platform/events/Event.h"

namespace velquo {

/// What the UI model announces.
struct UIModelEvent : Event {
    /// Carries `fileId` and `scale`.
    static constexpr EventType FILE_SCALE_CHANGED{"com.events.model.UIModelEvent.fileScaleChanged"};
    /// Carries the cabinet's bottom y in `value`.
    static constexpr EventType CABINET_VIEW_STATUS{"com.events.model.UIModelEvent.cabinetViewStatus"};

    using Event::Event;

    int fileId = 0;
    double scale = 0;
    double value = 0;
};

} // namespace velquo
