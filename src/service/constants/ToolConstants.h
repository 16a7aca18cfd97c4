#pragma once

#include "service/constants/WireCode.h"

#include <QString>

namespace velquo {

/// The state of a countdown.
enum class SystemConst : int {
    COUNTDOWN_START = 1,
    COUNTDOWN_PAUSE = 2,
    COUNTDOWN_CLOSE = 3,
    COUNTDOWN_RESTART = 4,
    COUNTDOWN_CONTINUE = 5,
};

/// Who sees a countdown. The numbers are those of the forward type that carries it.
enum class CountConfConst : int {
    FORWARD_ALL_SESSION = 1,
    FORWARD_IN_CLASSROOM = 2,
    FORWARD_IN_CLASSROOM_EXCEPT_SENDER = 3,
    FORWARD_SPECIFIC_USERS = 4, ///< The sender alone.
};

/// What a class-wide change does to one right. Every number but the first two leaves the right alone.
enum class RightChange : int {
    WITHDRAW = 0,
    GRANT = 1,
    KEEP = 2,
};

/// How many users a roll call may draw: all, some or none.
namespace RollCallConstants {

inline const QString ALL_RANDOM = "全部可以随机";
inline const QString NOMAL_RANDOM = "部分人可以随机";
inline const QString NULL_RANDOM = "没有人可以参与随机";

} // namespace RollCallConstants

} // namespace velquo
