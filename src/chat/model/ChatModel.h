#pragma once

#include "chat/model/IChatModel.h"
#include "platform/events/WorkByTurns.h"
#include "platform/wiring/Actor.h"

#include <QByteArray>

#include <deque>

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
    void clear() override;

private:
    /// A message as the history holds it: either its content is in `message`, or `packedContent` holds it.
    struct Kept {
        ChatVO message;
        QByteArray packedContent;
    };

    static void pack(Kept& kept);
    [[nodiscard]] static ChatVO unpacked(const Kept& kept);
    /// Packs the oldest long message that is still unpacked.
    void packNext();
    [[nodiscard]] bool isPacking() const { return !waitingToPack_.empty(); }
    void reclaimOnceQuiet();
    void reclaimMemory();

    std::vector<Kept> messages_;
    /// Where the long messages that are still unpacked stand in `messages_`, oldest first.
    std::deque<std::size_t> waitingToPack_;
    /// Packs the long messages that have come since the last turn, a few a turn.
    WorkByTurns packing_{this, &ChatModel::packNext, &ChatModel::isPacking, NextTurn::NextPass};
};

} // namespace velquo
