#pragma once

#include "service/constants/ChatConstants.h"
#include "service/constants/UserConstants.h"

#include <QString>

namespace velquo {

/// One entry of the message list.
struct ChatShowVO {
    QString content{};
    ChatContentType contentType = ChatContentType::CHAT_TYPE_NORMAL;
    QString nickName{};
    int userId = 0;
    /// Milliseconds since the epoch, by the sender's clock.
    double timeStamp = 0;
    /// The sender's role. A server tip keeps the default, and so passes the only-teacher filter.
    UserRoleType roldId = UserRoleType::TEACHER;
    bool isMyself = false;
};

} // namespace velquo
