/*
 * Joins a user's id and nickname with the text looked up under a number and dispatches the line at
 * once, keeping nothing.
 */
#include "session/meeting/MessageModel.h"

#include "app/config/LanguageUtil.h"
#include "session/meeting/MessageEvent.h"
#include "session/user/UserVO.h"

namespace velquo {

void MessageModel::sendMarqueeMsg(const UserVO& user, int textId) {
    const MessageVO line{.msg = LanguageUtil::getText(textId), .userId = user.userId, .userName = user.nickName};
    dispatch(MessageEvent{MessageEvent::MARQUEE, line});
}

} // namespace velquo
