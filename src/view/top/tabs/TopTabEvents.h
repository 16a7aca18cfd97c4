#pragma once

#include "platform/events/Event.h"
#include "service/constants/SessionConstants.h"

#include <QString>

#include <vector>

namespace velquo {

/// One tab that a room offers.
struct TopTabVO {
    TopTabType type{};
    QString label{};
    /// Whether the own user may switch tabs; the same in all records of a list.
    bool mouseAuth = false;
};

/// Gives the tab strip the tabs to show.
struct TopTabUpdateToViewEvent : Event {
    static constexpr EventType UPDATE{"com.events.view.top.TopTabUpdateToViewEvent.UPDATE"};

    TopTabUpdateToViewEvent(EventType type, std::vector<TopTabVO> tags) : Event(type), tags(std::move(tags)) {}

    std::vector<TopTabVO> tags;
};

/// Tells the tab strip which tab to highlight.
struct TopTabSelectedToViewEvent : Event {
    static constexpr EventType SELECTED{"com.events.view.top.TopTabSelectedToViewEvent.SELECTED"};

    TopTabSelectedToViewEvent(EventType type, TopTabType topTabType) : Event(type), topTabType(topTabType) {}

    TopTabType topTabType;
};

/// The user pressed a tab.
struct TopTabToUICmdEvent : Event {
    static constexpr EventType CLICK_TAB_ITEM{"com.events.view.top.TopTabEvent.clickTabItem"};

    TopTabToUICmdEvent(EventType type, TopTabVO select) : Event(type), select(std::move(select)) {}

    TopTabVO select;
};

} // namespace velquo
