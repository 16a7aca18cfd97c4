#pragma once

#include "platform/display/Color.h"
#include "service/constants/UserConstants.h"

namespace velquo {

/// The colour by which a role is told apart in rings and names.
struct UserTypeColorUtil {
    static constexpr Rgb getUserColorByRole(UserRoleType role) {
        switch (role) {
        case UserRoleType::TEACHER: return 0xFF6766;
        case UserRoleType::MEMBER: return 0x2ABBE4;
        case UserRoleType::TRIAL:
        case UserRoleType::TRIAL_ALL: return 0xB1BECB;
        case UserRoleType::AUDITOR: return 0x438094;
        case UserRoleType::TECH_SUPPORT: return 0xFE7929;
        case UserRoleType::TRIAL_MEMBER: return 0x83CE35;
        default: return 0xFABE08;
        }
    }
};

} // namespace velquo
