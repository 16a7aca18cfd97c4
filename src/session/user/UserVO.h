#pragma once

#include "service/constants/SessionConstants.h"
#include "service/constants/UserConstants.h"

#include <QString>

#include <algorithm>
#include <limits>
#include <vector>

namespace velquo {

/// The record of one participant.
struct UserVO {
    // From the server.
    int userId = 0;
    UserRoleType role = UserRoleType::TEACHER;
    QString userName;
    QString nickName;
    /// 0 before the first join.
    int roomId = 0;
    /// 0 only while nothing was ever stored; write it with `setLastRoomId`.
    int lastRoomId = 0;
    /// Orders the users of a room; NaN until the server gives it.
    double joinTime = std::numeric_limits<double>::quiet_NaN();
    /// A word of `UserAuthType` bits.
    int auth = 0;
    bool isSpeakOn = false;
    bool isVideoOn = false;
    /// The kind of client, such as `UserConstants::FROM_PAD_A`.
    int fromType = 0;
    int currentMarkNum = 0;
    int mainTeacher = 0;

    // Known to this client only; a newer record from the server resets them.
    /// The rooms that the user leads.
    std::vector<int> hostIds;
    /// The initials of the name.
    QString firstName;
    bool isHandsUp = false;
    /// For how many seconds the hand has been up.
    int handsTime = 0;
    int canRandom = 0;
    /// The place of the role in the order last asked of `IUserModel::getUsersBySortOn`.
    int order = 0;
    QString meetingId;

    // The choices of the own user.
    bool hideLeaderVideo = false;
    bool hideUserVideos = false;
    /// Whose video the main video area shows; 0 for nobody's.
    int lastVideoUserId = 0;

    /// Room 0 keeps the last room as it is, or makes it the main room if there was none.
    void setLastRoomId(int id) {
        if (id != 0)
            lastRoomId = id;
        else if (lastRoomId == 0)
            lastRoomId = RoomConstants::MAIN_ROOM_ID;
    }

    [[nodiscard]] bool hasAuthByType(UserAuthType rights) const { return (auth & codeOf(rights)) == codeOf(rights); }
    [[nodiscard]] bool isMainTeacher() const { return mainTeacher == UserConstants::MAIN_TEACHER; }
    [[nodiscard]] bool isInMainRoom() const { return roomId == RoomConstants::MAIN_ROOM_ID; }
    [[nodiscard]] bool hosts(int room) const { return std::ranges::find(hostIds, room) != hostIds.end(); }
};

} // namespace velquo
