#include "chat/model/ChatPermissions.h"

namespace velquo {

// Switching the chat off does not silence the teacher's side.
ChatPermissions::ChatPermissions(const UserVO& user, const GlobalSettingVO& settings)
    : chat(settings.isWZ ? user.hasAuthByType(UserAuthType::CHITCHAT) : isTeacherSide(user.role)),
      magicSmileys(isTeacherSide(user.role) || (chat && settings.isMF)),
      balloons(isTeacherSide(user.role) || (chat && settings.isQQ)) {}

ChatContentType ChatPermissions::granted(ChatContentType wanted) const {
    using enum ChatContentType;
    // Nobody but the caller sees a call of the assistant.
    if (wanted == CHAT_TYPE_AT_VELQUO)
        return wanted;
    if (!chat)
        return CHAT_TYPE_BIAO_ZHU;
    const bool isBalloon = wanted == CHAT_TYPE_RED_BLOONS || wanted == CHAT_TYPE_BLUE_BLOONS;
    return isBalloon && !balloons ? CHAT_TYPE_NORMAL : wanted;
}

} // namespace velquo
