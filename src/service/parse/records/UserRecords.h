#pragma once

#include "service/constants/UserConstants.h"
#include "service/parse/records/PackCmdInVO.h"
#include "session/user/UserVO.h"

#include <variant>

namespace velquo {

template <PackUserType Command, PackCommandForwardType Forward>
using PackUserCmd = PackCmdOf<PackModuleType::USER, Command, Forward>;

// To the server.

/// Joins a room.
struct PackUserCmd_1 : PackUserCmd<PackUserType::USER_JOIN_ROOM, PackCmdInVO::FORWARD_ALL_SESSION> {
    [[nodiscard]] QJsonObject toJson() const override;

    int joinUserId = 0;
    int joinRoomId = 0;
    int lastRoomId = 0;
};

/// Leaves a room.
struct PackUserCmd_2 : PackUserCmd<PackUserType::USER_LEAVE_ROOM, PackCmdInVO::FORWARD_ALL_SESSION> {
    [[nodiscard]] QJsonObject toJson() const override;

    int leaveUserId = 0;
    int leaveRoomId = 0;
};

/// Asks for the users of the room `roomId`.
struct PackUserCmd_5 : PackUserCmd<PackUserType::USER_ROOM_USERS, PackCmdInVO::FORWARD_CALL> {
    [[nodiscard]] QJsonObject toJson() const override;

    int start = 0;
    int end = 0;
};

/// Publishes a user's speaking state.
struct PackUserCmd_6 : PackUserCmd<PackUserType::SYNC_SPEEK_ON, PackCmdInVO::FORWARD_IN_CLASSROOM_EXCEPT_SENDER> {
    [[nodiscard]] QJsonObject toJson() const override;

    int targetUserId = 0;
    bool isOn = false;
};

/// Grants or withdraws one right.
struct PackUserCmd_7 : PackUserCmd<PackUserType::SYNC_USER_AUTH, PackCmdInVO::FORWARD_IN_CLASSROOM> {
    [[nodiscard]] QJsonObject toJson() const override;

    int targetUserId = 0;
    bool isOn = false;
    UserAuthType auth{};
};

/// Publishes a user's camera state.
struct PackUserCmd_8 : PackUserCmd<PackUserType::SYNC_VIDEO_ON, PackCmdInVO::FORWARD_IN_CLASSROOM> {
    [[nodiscard]] QJsonObject toJson() const override;

    int targetUserId = 0;
    bool isOn = false;
};

/// Raises or lowers a hand.
struct PackUserCmd_15 : PackUserCmd<PackUserType::SYNC_USER_HANDS_UP, PackCmdInVO::FORWARD_IN_CLASSROOM> {
    [[nodiscard]] QJsonObject toJson() const override;

    int handsUpUserId = 0;
    bool isHandsup = false;
};

/// Sets a room's focus user.
struct PackUserCmd_16 : PackUserCmd<PackUserType::SET_FOCUS_USER, PackCmdInVO::FORWARD_IN_CLASSROOM> {
    [[nodiscard]] QJsonObject toJson() const override;

    int targetRoomId = 0;
    int focusUserId = 0;
    bool isFocus = false;
};

// From the server.

/// A user has left a room.
struct PackUserOut_2 {
    int userId = 0;
    int roomId = 0;
};

/// A user has joined a room.
struct PackUserOut_4 {
    int roomId = 0;
    UserVO uservo;
    double timestamp = 0;
};

/// The users of a room or of the whole session. Spelt with a zero.
struct PackUser0ut_5 {
    int roomId = 0;
    std::vector<UserVO> uservos;
};

/// A hand has gone up or down.
struct PackUserOut_15 {
    int roomId = 0;
    int userId = 0;
    bool isHandsUp = false;
};

/// A room's focus user has changed.
struct PackUserOut_16 {
    int targetRoomId = 0;
    int focusUserId = 0;
    bool isFocus = false;
};

using IPackUserOut = std::variant<PackUserOut_2, PackUserOut_15, PackUserOut_16>;

} // namespace velquo
