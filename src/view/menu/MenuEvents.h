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

} // namespace velquo
