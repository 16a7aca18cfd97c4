#pragma once

#include "platform/events/Event.h"
#include "session/meeting/TopStatusVO.h"

namespace velquo {

/// Between the group switcher of the top bar and the commands.
struct TopStatusContainerEvent : Event {
    /// The user picked the room `roomId`.
    static constexpr EventType CHANGE_ROOM_CLICK{"com.events.view.top.TopStatusContainerEvent.changeRoomClick"};
    /// `isChangeRoom` tells whether the user may pick a room.
    static constexpr EventType UPDATE_GROUP_BTN{"com.events.view.top.TopStatusContainerEvent.updateGroupBtn"};
    static constexpr EventType CLICK{"com.events.view.top.TopStatusContainerEvent.click"};

    using Event::Event;

    TopStatusVO vo;
    int roomId = 0;
    bool isChangeRoom = false;
};

/// The user picked a session mode.
struct TopStatusListItemEvent : Event {
    static constexpr EventType CLICK{"com.events.view.top.TopStatusListItemEvent.click"};

    TopStatusListItemEvent(EventType type, TopStatusVO vo) : Event(type), vo(std::move(vo)) {}

    TopStatusVO vo;
};

} // namespace velquo
