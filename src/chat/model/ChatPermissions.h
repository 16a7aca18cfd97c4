#pragma once

#include "service/constants/ChatConstants.h"
#include "session/setting/GlobalSettingVO.h"
#include "session/user/UserVO.h"

namespace velquo {

/// Whether a role takes part in the chat at all. The others can only set marks and call the assistant.
[[nodiscard]] constexpr bool isChattingRole(UserRoleType role) {
    return isTeacherSide(role) || role == UserRoleType::MEMBER || role == UserRoleType::VIP_GUEST;
}

/// What a user's chat right and the session's settings allow. The views also hold back the roles that do not chat.
struct ChatPermissions {
    ChatPermissions(const UserVO& user, const GlobalSettingVO& settings);

    /// The chat type that picking `wanted` gives.
    [[nodiscard]] ChatContentType granted(ChatContentType wanted) const;

    bool chat;
    bool magicSmileys;
    bool balloons;
};

} // namespace velquo
