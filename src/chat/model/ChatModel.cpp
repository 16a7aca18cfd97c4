#include "chat/model/ChatModel.h"

#include "platform/device/System.h"
#include "platform/time/Timer.h"

namespace velquo {
namespace {

/// Shorter contents, which are most of a class's chat, are kept as they came: packing them would save little.
constexpr qsizetype LONGEST_UNPACKED = 1024;
/// How long the chat must have been free of long messages before the memory that they held is given back.
constexpr Seconds QUIET_BEFORE_RECLAIMING = 500ms;
/// The quickest level: a long line of emoji or of repeated markup shrinks to a few hundred bytes at any level.
constexpr int PACKING_LEVEL = 1;

/// The UTF-16 units as they are, so that every text, even one with a lone surrogate, comes back unchanged.
QByteArray compressed(const QString& content) {
    return qCompress(reinterpret_cast<const uchar*>(content.utf16()), content.size() * 2, PACKING_LEVEL);
}

QString decompressed(const QByteArray& packed) {
    const QByteArray units = qUncompress(packed);
    return QString{reinterpret_cast<const QChar*>(units.constData()), units.size() / 2};
}

} // namespace

void ChatModel::addChatData(const ChatVO& message) {
    messages_.push_back({message, {}});
    if (message.content.size() <= LONGEST_UNPACKED)
        return;
    // Packing takes a fraction of a millisecond, which a burst of long messages in one turn would add up.
    waitingToPack_.push_back(messages_.size() - 1);
    packing_.askForTurn();
    reclaimOnceQuiet();
}

void ChatModel::clear() {
    messages_.clear();
    waitingToPack_.clear();
}

void ChatModel::packNext() {
    pack(messages_[waitingToPack_.front()]);
    waitingToPack_.pop_front();
}

void ChatModel::reclaimOnceQuiet() {
    // A long message displaces an older one from the views, and the history keeps only its packed copy. Freed in
    // between the small blocks of the rest of the client, they would stay resident after a flood, so once the flood
    // is over the heap gives back its free pages; not during it, where the next messages take them again.
    const Callback<> reclaim{this, &ChatModel::reclaimMemory};
    cancelDelayedCall(reclaim);
    delayedCall(QUIET_BEFORE_RECLAIMING, reclaim);
}

void ChatModel::reclaimMemory() {
    System::current().reclaimMemory();
}

void ChatModel::pack(Kept& kept) {
    QByteArray packed = compressed(kept.message.content);
    // A text that does not compress, such as random characters, stays as it is and shared with its other holders.
    if (packed.size() >= kept.message.content.size() * 2)
        return;
    // qCompress leaves room for the worst case.
    packed.squeeze();
    kept.packedContent = std::move(packed);
    kept.message.content = QString{};
}

ChatVO ChatModel::unpacked(const Kept& kept) {
    ChatVO message = kept.message;
    if (!kept.packedContent.isNull())
        message.content = decompressed(kept.packedContent);
    return message;
}

std::vector<ChatVO> ChatModel::getAllChats() const {
    std::vector<ChatVO> all;
    all.reserve(messages_.size());
    for (const Kept& kept : messages_)
        all.push_back(unpacked(kept));
    return all;
}

std::vector<ChatVO> ChatModel::getChatsByUserId(int userId) const {
    std::vector<ChatVO> sent;
    for (const Kept& kept : messages_) {
        if (kept.message.userId == userId)
            sent.push_back(unpacked(kept));
    }
    return sent;
}

} // namespace velquo
