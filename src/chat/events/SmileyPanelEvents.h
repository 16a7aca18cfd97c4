#pragma once

#include "chat/smiley/SmileyVO.h"
#include "platform/events/Event.h"

namespace velquo {

/// What happens on the smiley tab of the emotion chooser.
struct SmileyPanelEvent : Event {
    static constexpr EventType ITEM_CLICK{"event.SmileyPanelEvent.itemClick"};
    static constexpr EventType ITEM_DEL_CLICK{"event.SmileyPanelEvent.itemDelClick"};
    static constexpr EventType CLOSE{"event.SmileyPanelEvent.Close"};
    static constexpr EventType OPEN{"event.SmileyPanelEvent.Open"};

    explicit SmileyPanelEvent(EventType type, SmileyVO value = {}) : Event(type), value(std::move(value)) {}

    SmileyVO value;
};

/// What happens on the magic tab of the emotion chooser.
struct MagicSmileyPanelEvent : Event {
    static constexpr EventType ITEM_CLICK{"event.MagicSmileyPanelEvent.itemClick"};
    static constexpr EventType CLOSE{"event.MagicSmileyPanelEvent.Close"};
    static constexpr EventType OPEN{"event.MagicSmileyPanelEvent.Open"};

    explicit MagicSmileyPanelEvent(EventType type, SmileyVO value = {}) : Event(type), value(std::move(value)) {}

    SmileyVO value;
};

} // namespace velquo
