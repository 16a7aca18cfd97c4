#pragma once

#include "chat/model/IChatModel.h"
#include "platform/wiring/Actor.h"

namespace velquo {

/// Keeps the chat history in memory.
class ChatModel : public Actor, public IChatModel {
public:
    void addChatData(const ChatVO& message) override { messages_.push_back(message); }
    [[nodiscard]] const std::vector<ChatVO>& getAllChats() const override { return messages_; }
    [[nodiscard]] std::vector<ChatVO> getChatsByUserId(int userId) const override;
    void clear() override { messages_.clear(); }

private:
    std::vector<ChatVO> messages_;
};

} // namespace velquo
