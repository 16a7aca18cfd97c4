#pragma once

#include "platform/events/Event.h"
#include "service/constants/SessionConstants.h"

#include <QRectF>

namespace velquo {

/// Asks the centre to show a tab.
struct CentViewUpdateToViewEvent : Event {
    static constexpr EventType UPDATE{"com.events.view.main.CentViewUpdateToViewEvent.UPDATE"};

    CentViewUpdateToViewEvent(EventType type, TopTabType topTabType) : Event(type), topTabType(topTabType) {}

    TopTabType topTabType;
};

/// What the centre reports: its size, and whether it shows the documents.
struct CenterViewEvent : Event {
    static constexpr EventType RESIZE{"com.events.view.main.CenterViewEvent.resize"};
    static constexpr EventType SELECT_VIEW_TO_DOCUMENT{"com.events.view.main.CenterViewEvent.selectViewToDocument"};
    static constexpr EventType SELECT_VIEW_TO_ANOTHER{"com.events.view.main.CenterViewEvent.selectViewToAnother"};

    using Event::Event;

    QRectF rect;
};

} // namespace velquo
