#pragma once

#include "service/constants/WireCode.h"

#include <array>

namespace velquo {

enum class UserRoleType : int {
    TEACHER = 0,
    MEMBER = 1,
    TRIAL = 2,
    AUDITOR = 3,
    TRIAL_ALL = 4,
    VIP_GUEST = 6,
    TECH_SUPPORT = 7,
    EMBED_GUEST = 8,
    TRIAL_MEMBER = 9,
};

/// The teacher and technical support.
[[nodiscard]] constexpr bool isTeacherSide(UserRoleType role) {
    return role == UserRoleType::TEACHER || role == UserRoleType::TECH_SUPPORT;
}

/// The ordinary participants.
[[nodiscard]] constexpr bool isMemberRole(UserRoleType role) {
    using enum UserRoleType;
    return role == MEMBER || role == AUDITOR || role == VIP_GUEST || role == TRIAL_MEMBER;
}

[[nodiscard]] constexpr bool isTrialRole(UserRoleType role) {
    using enum UserRoleType;
    return role == TRIAL || role == TRIAL_ALL || role == EMBED_GUEST;
}

/// The bits of a user's `auth` word; see `hasBit` and `withBit`.
enum class UserAuthType : int {
    CAMERA = 1,
    SPEAK = 2,
    CHITCHAT = 4,
    DRAWING = 512,
};

namespace UserConstants {

/// The `mainTeacher` of the session's main teacher.
inline constexpr int MAIN_TEACHER = 1;

// Client kinds (`fromType`). A is Android, I is iOS.
inline constexpr int FROM_PC = 1;
inline constexpr int FROM_APP_PC = 11;
inline constexpr int FROM_MOBILE_A = 21;
inline constexpr int FROM_MOBILE_I = 22;
inline constexpr int FROM_PAD_A = 23;
inline constexpr int FROM_PAD_I = 24;

/// The user id of the chat assistant.
inline constexpr int MU_XIAO_HE = -10086;

// Whether a roll call may draw a user (`canRandom`).
inline constexpr int CAN_RANDOM = 1;
inline constexpr int CANNOT_RANDOM = 2;

/// Every role, in the order in which a room's users are listed.
inline constexpr std::array ALL_ROLES{UserRoleType::TEACHER, UserRoleType::TECH_SUPPORT, UserRoleType::VIP_GUEST,
                                      UserRoleType::MEMBER,  UserRoleType::TRIAL_MEMBER, UserRoleType::AUDITOR,
                                      UserRoleType::TRIAL,   UserRoleType::TRIAL_ALL,    UserRoleType::EMBED_GUEST};

/// The roles that are listed as a room's students.
inline constexpr std::array ALL_STUDENT{UserRoleType::VIP_GUEST, UserRoleType::MEMBER, UserRoleType::TRIAL_MEMBER,
                                        UserRoleType::AUDITOR,   UserRoleType::TRIAL,  UserRoleType::TRIAL_ALL};

inline constexpr auto SORT_ARRS_DEFAULT = ALL_STUDENT;

} // namespace UserConstants

} // namespace velquo
