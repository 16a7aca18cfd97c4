#pragma once

#include "chat/model/IChatModel.h"
#include "platform/wiring/Actor.h"

#include <QByteArray>

namespace velquo {

/// Keeps the chat history in memory, for as long as the login lasts.
///
/// A classmate may send the longest message that a line holds many times a second, and the history keeps every one
/// of them for the whole class, so a long content is kept compressed and unpacked only when the history is read.
class ChatModel : public Actor, public IChatModel {
public:
    void addChatData(const ChatVO& message) override;
    [[nodiscard]] std::vector<ChatVO> getAllChats() const override;
    [[nodiscard]] std::vector<ChatVO> getChatsByUserId(int userId) const override;
    void clear() override { messages_.clear(); }

private:
    /// A message as the history holds it: either its content is in `message`, or `packedContent` holds it.
    struct Kept {
        ChatVO message;
        QByteArray packedContent;
    };

    [[nodiscard]] static Kept kept(const ChatVO& message);
    [[nodiscard]] static ChatVO unpacked(const Kept& kept);
    void reclaimOnceQuiet();
    void reclaimMemory();

    std::vector<Kept> messages_;
};

} // namespace velquo
