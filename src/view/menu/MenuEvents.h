#pragma once

#include "platform/events/Event.h"
#include "view/menu/MenuVO.h"

#include <vector>

namespace velquo {

/// The menu functions of the own user have changed.
struct MenuSpriteUpdateEvent : Event {
    static constexpr EventType UPDATE{"com.events.view.menu.MenuSpriteUpdateEvent.update"};

    MenuSpriteUpdateEvent(EventType type, std::vector<MenuVO> menus) : Event(type), menus(std::move(menus)) {}

    std::vector<MenuVO> menus;
};

/// The user chose a menu function.
struct MenuSpriteEvent : Event {
    static constexpr EventType ITEM_CLICK{"com.events.view.menu.MenuSpriteEvent.itemClick"};
    static constexpr EventType REMOVE_HAND_TIME{"com.events.view.menu.MenuSpriteEvent.remove.hand.time"};

    explicit MenuSpriteEvent(EventType type, MenuVO menu = {}, bool open = false)
        : Event(type), menu(std::move(menu)), open(open) {}

    MenuVO menu;
    /// For hands up: true raises the hand and false lowers it.
    bool open;
};

} // namespace velquo
