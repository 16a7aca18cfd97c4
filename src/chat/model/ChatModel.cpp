#include "chat/model/ChatModel.h"

#include <algorithm>

namespace velquo {

std::vector<ChatVO> ChatModel::getChatsByUserId(int userId) const {
    std::vector<ChatVO> sent;
    std::ranges::copy_if(messages_, std::back_inserter(sent),
                         [userId](const ChatVO& message) { return message.userId == userId; });
    return sent;
}

} // namespace velquo
