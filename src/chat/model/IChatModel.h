#pragma once

#include "chat/ChatVO.h"

#include <vector>

namespace velquo {

/// The chat history of one login: every message that was sent or received, in that order.
class IChatModel {
public:
    virtual ~IChatModel() = default;

    virtual void addChatData(const ChatVO& message) = 0;
    [[nodiscard]] virtual std::vector<ChatVO> getAllChats() const = 0;
    [[nodiscard]] virtual std::vector<ChatVO> getChatsByUserId(int userId) const = 0;
    virtual void clear() = 0;
};

} // namespace velquo
