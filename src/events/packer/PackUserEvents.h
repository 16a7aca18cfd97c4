/*
 * Defines the events about single users in two groups, one for news from the server and one for
 * requests to it. Incoming events mostly carry a whole record, while outgoing ones mostly carry
 * the few plain values that a request needs. Leaving, raising a hand and focus share one struct
 * per direction, so there the type decides what is meant. Speaking, camera and rights have a
 * struct of their own in both directions. No constructor validates its arguments.
 */
#pragma once

#include "platform/events/Event.h"
#include "service/parse/records/UserRecords.h"

#include <variant>

namespace velquo {

// From the server.

/// A user has left, raised or lowered a hand, or become the focus.
struct PackUserEvent : Event {
    static constexpr EventType PACK_USER_LEAVE_ROOM{"com.velquo.events.packer.user.PackUserEvent.packUserLeaveRoom"};
    static constexpr EventType SYNC_USER_HANDS_UP{"com.velquo.events.packer.user.PackUserEvent.syncUserHandsUp"};
    static constexpr EventType SET_FOCUS_USER{"com.velquo.events.packer.user.PackUserEvent.setFocusUser"};

    // The same record type serves all three constants, so the record's C++ type does not reveal
    // what happened; a listener has to look at the event type.
    PackUserEvent(EventType type, IPackUserOut out) : Event(type), out(out) {}

    IPackUserOut out;
};

/// A user, perhaps the own one, has joined a room.
struct PackUserJoinRoomEvent : Event {
    static constexpr EventType PACK_USER_JION_ROOM{"PackUserJointRoomEvent.PACK_USER_JION_ROOM"};

    PackUserJoinRoomEvent(EventType type, PackUserOut_4 result) : Event(type), result(std::move(result)) {}

    PackUserOut_4 result;
};

/// A user list has arrived.
struct PackUserGetRoomUsersEvent : Event {
    static constexpr EventType PACK_USER_GET_USER_LIST{"PackUserGetUserListEvent.PACK_USER_GET_USER_LIST"};

    PackUserGetRoomUsersEvent(EventType type, PackUser0ut_5 result) : Event(type), result(std::move(result)) {}

    PackUser0ut_5 result;
};

/// A user has been granted or has lost one right.
struct PackUserSynAuthEvent : Event {
    static constexpr EventType PACK_USER_SYN_AUTH{"PackUserSysAuthEvent.PACK_USER_SYN_AUTH"};

    // Reports one right at a time, so a change of several rights takes several events. The user is
    // given by id only, unlike the speaking and camera events, which carry a UserVO.
    PackUserSynAuthEvent(EventType type, int userId, UserAuthType auth, bool isOn)
        : Event(type), userId(userId), auth(auth), isOn(isOn) {}

    int userId;
    UserAuthType auth;
    // True for a right that was granted, false for one that was lost.
    bool isOn;
};

/// A user's speaking state has changed.
struct PackUserSynAudioEvent : Event {
    static constexpr EventType PACK_USER_SYN_AUDIO{"PackUserSysAudioEvent.PACK_USER_SYN_AUDIO"};

    // Has the same shape as the camera event below but is a separate type, so a handler written
    // for one does not accept the other.
    PackUserSynAudioEvent(EventType type, UserVO user) : Event(type), user(std::move(user)) {}

    UserVO user;
};

/// A user's camera state has changed.
struct PackUserSynVideoEvent : Event {
    static constexpr EventType PACK_USER_SYN_VIDEO{"PackUserSysVideoEvent.PACK_USER_SYN_VIDEO"};

    PackUserSynVideoEvent(EventType type, UserVO user) : Event(type), user(std::move(user)) {}

    UserVO user;
};

// To the server.

/// Joins a room.
struct PackUserToServerJoinRoomEvent : Event {
    static constexpr EventType TO_SERVER_JION_ROOM{"PackUserToServerJoinRoomEvent.TO_SERVER_JION_ROOM"};

    // The three ids are plain ints, so swapped arguments compile without an error. The order is
    // user, room to join, then the last room.
    PackUserToServerJoinRoomEvent(EventType type, int userId, int roomId, int lastRoomId)
        : Event(type), userId(userId), roomId(roomId), lastRoomId(lastRoomId) {}

    int userId;
    int roomId;
    int lastRoomId;
};

/// Sends a record whose payload is already filled.
struct PackUserToServerEvent : Event {
    static constexpr EventType TO_SERVER_LEAVE_ROOM{"PackUserToServerEvent.TO_SERVER_LEAVE_ROOM"};
    static constexpr EventType TO_SERVER_HANDS_UP{
        "com.velquo.events.packer.user.PackUserToServerEvent.TO_SERVER_HANDS_UP"};
    static constexpr EventType TO_SERVER_FOCUS_USER{
        "com.velquo.events.packer.user.PackUserToServerEvent.TO_SERVER_FOCUS_USER"};

    using Payload = std::variant<PackUserCmd_2, PackUserCmd_15, PackUserCmd_16>;

    // The payload has no default and no empty alternative, so a sender must supply a filled record
    // even for leaving a room. The record has to be the one that belongs to the type, because
    // nothing here compares the two.
    PackUserToServerEvent(EventType type, Payload params) : Event(type), params(std::move(params)) {}

    Payload params;
};

/// Asks for a room's users.
struct PackUserToServerGetRoomUsersEvent : Event {
    static constexpr EventType TO_SERVER_GET_ULIST{"PackUserToServerGetUserListEvent.TO_SERVER_SEND_GET_ULIST"};

    // A caller that names only the room sends 0 for both indexes. Both are ints like the room id,
    // so keep the order room, start, end.
    PackUserToServerGetRoomUsersEvent(EventType type, int roomId, int startIndex = 0, int endIndex = 0)
        : Event(type), roomId(roomId), startIndex(startIndex), endIndex(endIndex) {}

    int roomId;
    int startIndex;
    int endIndex;
};

/// Publishes a user's speaking state.
struct PackUserToServerSynAudioEvent : Event {
    static constexpr EventType TO_SERVER_SYN_AUDIO{"PackUserToServerSynAudioEvent.TO_SERVER_SYN_AUDIO"};

    // Carries only the id and the new state, whereas the incoming counterpart delivers a full
    // UserVO.
    PackUserToServerSynAudioEvent(EventType type, int userId, bool isOn) : Event(type), userId(userId), isOn(isOn) {}

    int userId;
    bool isOn;
};

/// Publishes a user's camera state.
struct PackUserToServerSynVideoEvent : Event {
    static constexpr EventType TO_SERVER_SYN_VIDEO{"PackUserToServerSynVideoEvent.TO_SERVER_SYN_VIDEO"};

    PackUserToServerSynVideoEvent(EventType type, int userId, bool isOn) : Event(type), userId(userId), isOn(isOn) {}

    int userId;
    bool isOn;
};

/// Grants or withdraws one right.
struct PackUserToServerSynAuthEvent : Event {
    static constexpr EventType TO_SERVER_SYN_AUTH{"PackUserToServerSynAuthEvent.TO_SERVER_SYN_AUTH"};

    // Callers that leave out the last argument get forwarding within the classroom; pass another
    // forward type to change the reach. A new parameter with no default has to go before it.
    PackUserToServerSynAuthEvent(EventType type, int userId, UserAuthType auth, bool isOn,
                                 PackCommandForwardType forwardType = PackCommandForwardType::FORWARD_IN_CLASSROOM)
        : Event(type), userId(userId), auth(auth), isOn(isOn), forwardType(forwardType) {}

    int userId;
    UserAuthType auth;
    // True grants the right, false withdraws it.
    bool isOn;
    PackCommandForwardType forwardType;
};

} // namespace velquo
