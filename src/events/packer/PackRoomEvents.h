#pragma once

#include "events/packer/BaseSendEvent.h"
#include "platform/events/Event.h"
#include "service/parse/records/RoomRecords.h"

#include <variant>

namespace velquo {

// From the server.

/// A room's initial data has arrived.
struct PackRoomGetInitDataEvent : Event {
    static constexpr EventType GET_INIT_DATA{"com.velquo.events.packer.room.PackRoomGetInitDataEvent.getInitData"};

    PackRoomGetInitDataEvent(EventType type, RoomInitData result) : Event(type), result(std::move(result)) {}

    RoomInitData result;
};

/// The room list has arrived.
struct PackRoomGetRoomListEvent : Event {
    static constexpr EventType GET_ROOM_LIST{"com.velquo.events.packer.room.PackRoomGetRoomListEvent.getRoomList"};

    PackRoomGetRoomListEvent(EventType type, PackRoomOt_4 result) : Event(type), result(std::move(result)) {}

    PackRoomOt_4 result;
};

/// The class has been regrouped, or a room has been deleted.
struct PackRoomEvent : Event {
    static constexpr EventType UPDATE{"com.velquo.events.packer.room.PackRoomEvent.update"};
    static constexpr EventType DELETE_ROOM{"com.velquo.events.packer.room.PackRoomEvent.deleteRoom"};
    static constexpr EventType CREATE_ROOMS{"com.velquo.events.packer.room.PackRoomEvent.createRooms"};
    static constexpr EventType TEMP_BACK_TO_MAINROOM{"com.velquo.events.packer.room.PackRoomEvent.tempBackToMainroom"};
    static constexpr EventType DELETE_ROOMS{"com.velquo.events.packer.room.PackRoomEvent.deleteRooms"};

    using Payload = std::variant<PackRoomOt_12, PackRoomOt_15>;

    PackRoomEvent(EventType type, Payload result) : Event(type), result(std::move(result)) {}

    Payload result;
};

/// A room has been created.
struct PackRoomCreateRoomEvent : Event {
    static constexpr EventType CREATE_ROOM{"com.velquo.events.packer.room.PackRoomCreateRoomEvent.createRoom"};

    PackRoomCreateRoomEvent(EventType type, NewRoom result) : Event(type), result(std::move(result)) {}

    NewRoom result;
};

/// A room has a new host.
struct PackRoomChangeHostNotfyEvent : Event {
    static constexpr EventType CHANGE_HOST_NOTIFY{
        "com.velquo.events.packer.room.PackRoomChangeHostNotfyEvent.changeHostNotify"};

    PackRoomChangeHostNotfyEvent(EventType type, RoomHostChange result) : Event(type), result(std::move(result)) {}

    RoomHostChange result;
};

/// One of a room's switches has changed.
struct PackRoomChangeSettingEvent : Event {
    static constexpr EventType CHANGE_SETTING{"com.velquo.events.packer.room.PackRoomChangeSettingEvent.changeSetting"};

    PackRoomChangeSettingEvent(EventType type, RoomSettingChange result) : Event(type), result(result) {}

    RoomSettingChange result;
};

// To the server.

/// Asks for a room's initial data. Only its class tells it from the reply.
struct PackRoomToServerGetInitDataEvent : Event {
    static constexpr EventType GET_INIT_DATA{"com.velquo.events.packer.room.PackRoomGetInitDataEvent.getInitData"};

    PackRoomToServerGetInitDataEvent(EventType type, int roomId) : Event(type), roomId(roomId) {}

    int roomId;
};

/// Asks for the room list. Only its class tells it from the reply.
struct PackRoomToServerGetRoomListEvent : Event {
    static constexpr EventType GET_ROOM_LIST{"com.velquo.events.packer.room.PackRoomGetRoomListEvent.getRoomList"};

    explicit PackRoomToServerGetRoomListEvent(EventType type, int startIndex = 0, int endIndex = 0)
        : Event(type), startIndex(startIndex), endIndex(endIndex) {}

    int startIndex;
    int endIndex;
};

/// Makes a user the host of a room.
struct PackRoomToServerChangeHostEvent : Event {
    static constexpr EventType CHANGE_HOST{"com.velquo.events.packer.room.PackRoomChangeHostEvent.changeHost"};

    PackRoomToServerChangeHostEvent(EventType type, int hostId, int roomId)
        : Event(type), hostId(hostId), roomId(roomId) {}

    int hostId;
    int roomId;
};

/// Splits the class into rooms.
struct PackRoomToServerCreateRoomsEvent : Event {
    static constexpr EventType CREATE_ROOMS{
        "com.velquo.events.packer.room.PackRoomToServerCreateRoomsEvent.createRooms"};

    PackRoomToServerCreateRoomsEvent(EventType type, int mode, int groups, int members)
        : Event(type), mode(mode), groups(groups), members(members) {}

    int mode;
    int groups;
    int members;
};

/// Creates one room.
struct PackRoomToServerCreateRoomEvent : Event {
    static constexpr EventType CREATE_ROOM{"com.velquo.events.packer.room.PackRoomToServerCreateRoomEvent.createRoom"};

    using Event::Event;
};

/// Deletes one room.
struct PackRoomToServerDeleteRoomEvent : Event {
    static constexpr EventType DELETE_ROOM{"com.velquo.events.packer.room.PackRoomToServerDeleteRoomEvent.deleteRoom"};

    PackRoomToServerDeleteRoomEvent(EventType type, int roomId) : Event(type), roomId(roomId) {}

    int roomId;
};

/// Deletes every room but the main room.
struct PackRoomToServerDeleteRoomsThanMainroomEvent : BaseSendEvent {
    static constexpr EventType DELETE_ROOMS_THAN_MAINROOM{
        "com.velquo.events.packer.room.PackRoomDeleteRoomsThanMainroomEvent.deleteRoomsThanMainroom"};

    using BaseSendEvent::BaseSendEvent;
};

/// Calls everybody back to the main room for a while, or sends them back to their groups.
struct PackRoomToServerEvent : Event {
    static constexpr EventType TEMP_BACK_TO_MAIN_ROOM{"com.velquo.events.packer.room.PackRoomEvent.tempBackToMainRoom"};
    static constexpr EventType BACK_TO_GROUP{"com.velquo.events.packer.room.PackRoomEvent.backToGroup"};
    static constexpr EventType CREATE_ROOMS{"PackRoomToServerEvent.createRooms"};

    using Event::Event;
};

} // namespace velquo
