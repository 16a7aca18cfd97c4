#pragma once

#include "service/constants/WireCode.h"

namespace velquo {

/// How a session is taught (`MeetingVO::mode`).
enum class TeachingMode : int {
    NORMAL_TEACHING = 0,
    VIDEO_TEACHING = 1,
};

/// Which rooms are in use (`MeetingVO::status`).
enum class MeetingStatus : int {
    MAIN_STATUS = 1,
    GROUP_STATUS = 2,
    TEMP_MAIN_STATUS = 3, ///< Everybody is back in the main room for a while.
};

/// How far the class has got (`MeetingVO::currentSessionMode`).
enum class SessionMode : int {
    SESSION_BEGIN = 101, ///< Not begun yet.
    SESSION_ON = 102,
    SESSION_DISCUSSION = 103,
    SESSION_BREAK = 104,
    SESSION_END = 105,
};

/// The bits of the session's setting word; see `hasBit` and `withBit`.
enum class GlobalSettingConst : int {
    ISALLOWJOIN = 1,
    ISSCREENTALK = 2, ///< Balloons.
    MEMBER_CHANGE_CLASSROOM = 4,
    TRIAL_AVERAGE = 8,
    MAGIC_SMILE = 16,
    MICRO_SORT = 32, ///< The barrage switch.
    CAN_CHAT = 64,
    SPLIT_GROUP_BY_ROLES = 128,
    VIDEO_TEACHING = 256,
    AUDIO_TEACHING = 512,
};

namespace RoomConstants {

inline constexpr int MAX_ROOMS = 26;

// How group rooms are formed.
inline constexpr int BY_MEMBER_NUM = 1;
inline constexpr int BY_GROUP_NUM = 2;

/// The room id that stands for the whole session in a user list.
inline constexpr int MEETING_ROOM_USERS = 9999;
inline constexpr int MAIN_ROOM_ID = 1;

} // namespace RoomConstants

enum class RoomType : int {
    MEMBER_ROOM = 1,
    TRIAL_ROOM = 2,
};

/// What the centre of the screen shows.
enum class TopTabType : int {
    TAB_DOCUMENT = 0,
    TAB_MEIDA = 1,
    TAB_BLACKBOARD = 2,
    TAB_FACETIME = 3,
};

/// Whether a number from the server names a tab.
constexpr bool isTab(TopTabType tab) {
    return tab >= TopTabType::TAB_DOCUMENT && tab <= TopTabType::TAB_FACETIME;
}

/// The kind of a server notice.
enum class MessageType : int {
    MSG_CLASS_END = 1,
    MSG_REMAIN_5M = 2,
    MSG_REMAIN_20M = 3,
    MSG_CLASS_TRAIL_END = 4,
    MSG_CLASS_CLOSE_5M = 5555,
    MSG_CLASS_CLOSE = 6666,
    MARQUEE_DEFAULT = 9998,
    MSG_SERVER_VERSION = 9999,
};

} // namespace velquo
