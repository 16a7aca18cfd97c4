#pragma once

#include "service/constants/ChatConstants.h"
#include "service/constants/UserConstants.h"

#include <QString>

namespace velquo {

/// One chat message.
struct ChatVO {
    /// The sender's role; like the next two fields it is filled on receipt.
    UserRoleType roldId = UserRoleType::TEACHER;
    bool isMyself = false;
    int sex = 0;
    /// Milliseconds since 1970 on the sender's clock.
    double timeStamp = 0;
    QString content;
    ChatContentType contentType = ChatContentType::CHAT_TYPE_NORMAL;
    int userId = 0;
    /// 0 is the whole room.
    int toUserId = 0;
    QString nickName;
    QString dataStr;
};

/// What the message list needs to show one line.
struct ChatShowVO {
    QString content;
    ChatContentType contentType = ChatContentType::CHAT_TYPE_NORMAL;
    QString nickName;
    int userId = 0;
    double timeStamp = 0;
    UserRoleType roldId = UserRoleType::TEACHER;
    bool isMyself = false;
};

} // namespace velquo
