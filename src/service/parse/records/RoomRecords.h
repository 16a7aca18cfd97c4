#pragma once

#include "file/FileVO.h"
#include "service/constants/SessionConstants.h"
#include "service/parse/records/PackCmdInVO.h"
#include "session/room/RoomSettingVO.h"
#include "session/room/RoomVO.h"
#include "session/user/UserVO.h"

#include <map>

namespace velquo {

template <PackRoomType Command, PackCommandForwardType Forward>
using PackRoomCmd = PackCmdOf<PackModuleType::ROOM, Command, Forward>;

// To the server.

/// Asks for a room's initial data.
struct PackRoomCmd_3 : PackRoomCmd<PackRoomType::GET_CLASSROOM_INITIAL_DATA, PackCmdInVO::FORWARD_CALL> {
    [[nodiscard]] QJsonObject toJson() const override;

    int targetRoomId = 0;
};

/// Asks for the room list.
struct PackRoomCmd_4 : PackRoomCmd<PackRoomType::GET_ROOM_LIST, PackCmdInVO::FORWARD_CALL> {
    [[nodiscard]] QJsonObject toJson() const override;

    int start = 0;
    int end = 0;
};

/// Makes a user the host of a room.
struct PackRoomCmd_5 : PackRoomCmd<PackRoomType::CHANGE_HOSTER, PackCmdInVO::FORWARD_ALL_SESSION> {
    [[nodiscard]] QJsonObject toJson() const override;

    int hostId = 0;
    int targetRoomId = 0;
};

/// Splits the class into rooms.
struct PackRoomCmd_12 : PackRoomCmd<PackRoomType::CREATE_ROOMS, PackCmdInVO::FORWARD_CALL> {
    [[nodiscard]] QJsonObject toJson() const override;

    /// `RoomConstants::BY_MEMBER_NUM` or `BY_GROUP_NUM`.
    int mode = 0;
    int members = 0;
    int groups = 0;
};

/// Creates one room.
struct PackRoomCmd_13 : PackRoomCmd<PackRoomType::CREATE_ROOM, PackCmdInVO::FORWARD_ALL_SESSION> {};

/// Deletes every room but the main room.
struct PackRoomCmd_14 : PackRoomCmd<PackRoomType::DELETE_ROOMS_THAN_MAINROOM, PackCmdInVO::FORWARD_ALL_SESSION> {};

/// Deletes one room.
struct PackRoomCmd_15 : PackRoomCmd<PackRoomType::DELETE_CLASSROOM, PackCmdInVO::FORWARD_ALL_SESSION> {
    [[nodiscard]] QJsonObject toJson() const override;

    int targetRoomId = 0;
};

/// Calls everybody back to the main room for a while.
struct PackRoomCmd_19 : PackRoomCmd<PackRoomType::TEMP_BACK_TO_MAINROOM, PackCmdInVO::FORWARD_ALL_SESSION> {};

/// Sends everybody back to their groups.
struct PackRoomCmd_20 : PackRoomCmd<PackRoomType::BACK_TO_GROUP, PackCmdInVO::FORWARD_ALL_SESSION> {};

// From the server.

/// What a client needs on entering a room.
struct RoomInitData {
    RoomVO room;
    RoomSettingVO roomSetting;
    FileList files;
    TopTabType currentTab{};
    int musicId = 0;
    int musicStatus = 0;
    int musicVolume = 0;
    int focusDocument = 0;
    int focusMedia = 0;
    int focusDraft = 0;
    int focusUserId = 0;
};

/// The room list. Its users carry only their identity and their room.
struct PackRoomOt_4 {
    std::vector<RoomVO> roomList;
    std::vector<RoomSettingVO> roomSettingList;
    std::vector<UserVO> userList;
};

/// One of a room's switches has changed.
struct RoomSettingChange {
    int auth = 0;
    bool isOn = false;
};

/// The class has been regrouped.
struct PackRoomOt_12 {
    MeetingStatus mode{};
    std::vector<RoomVO> roomList;
    std::vector<RoomSettingVO> roomSettings;
    std::vector<UserVO> userList;
    /// The files by room id.
    std::map<int, FileList> filesDic;
};

/// A room has been deleted and its users are back in the main room.
struct PackRoomOt_15 {
    int deleteRoomId = 0;
    MeetingStatus mode{};
    /// Only the focus is filled, not even the id.
    RoomVO mainRoom;
    FileList files;
    std::vector<UserVO> userList;
};

/// A room has a new host.
struct RoomHostChange {
    UserVO oldHoster;
    UserVO newHoster;
};

/// A room has been created.
struct NewRoom {
    RoomVO room;
    RoomSettingVO setting;
};

} // namespace velquo
