#pragma once

#include "service/constants/UserConstants.h"

namespace velquo {

/// The skins in the colour of a role. A role without any takes the VIP guest's.
struct RoleSkins {
    const char* ring;
    const char* namePlate;

    static constexpr RoleSkins of(UserRoleType role) {
        switch (role) {
        case UserRoleType::TEACHER: return {"l_1_3", "u_7_3"};
        case UserRoleType::MEMBER: return {"l_1_7", "u_7_7"};
        case UserRoleType::TRIAL:
        case UserRoleType::TRIAL_ALL:
        case UserRoleType::EMBED_GUEST: return {"l_1_5", "u_7_5"};
        case UserRoleType::AUDITOR: return {"l_1_4", "u_7_4"};
        case UserRoleType::TECH_SUPPORT: return {"l_1_1", "u_7_1"};
        case UserRoleType::TRIAL_MEMBER: return {"l_1_6", "u_7_6"};
        default: return {"l_1_2", "u_7_2"};
        }
    }
};

} // namespace velquo
