#pragma once

#include "platform/events/Event.h"
#include "session/room/IRoomModel.h"

namespace velquo {

/// A change of the list of rooms. It carries the stored records themselves.
struct RoomModelEvent : Event {
    static constexpr EventType ADD_ROOM{"com.velquo.events.model.RoomModelEvent.addRoom"};
    /// `room` is null when nothing was removed.
    static constexpr EventType DELETE_ROOM{"com.velquo.events.model.RoomModelEvent.deleteRoom"};
    static constexpr EventType UPDATE_ROOM_LIST{"com.velquo.events.model.RoomModelEvent.udpateRoomList"};

    RoomModelEvent(EventType type, std::shared_ptr<RoomVO> room) : Event(type), room(std::move(room)) {}
    RoomModelEvent(EventType type, RoomList rooms) : Event(type), rooms(std::move(rooms)) {}

    std::shared_ptr<RoomVO> room;
    RoomList rooms;
};

} // namespace velquo
