#pragma once

#include "rehearsal/Message.h"
#include "service/constants/ChatConstants.h"

namespace velquo::rehearsal {

/// A chat message as it travels, in either direction.
struct ChatLine {
    static constexpr MessageId ID{5, 1};

    int userId = 0;
    QString nickName;
    QString content;
    ChatContentType type = ChatContentType::CHAT_TYPE_NORMAL;
    qint64 timeStamp = QDateTime::currentMSecsSinceEpoch();
    int toUserId = 0;

    static ChatLine read(const Message& message);
    [[nodiscard]] Payload payload() const;
};

} // namespace velquo::rehearsal
