#pragma once

#include "service/constants/ChatConstants.h"
#include "service/parse/records/PackCmdInVO.h"

namespace velquo {

template <PackChatType Command, PackCommandForwardType Forward>
using PackChatCmd = PackCmdOf<PackModuleType::CHAT, Command, Forward>;

/// A chat line to send.
struct PackChatCmdIn_1 : PackChatCmd<PackChatType::SEND_MESSAGE, PackCmdInVO::FORWARD_IN_CLASSROOM> {
    [[nodiscard]] QJsonObject toJson() const override;

    int toUserId = 0;
    double timeStamp = 0;
    QString content;
    ChatContentType contentType{};
    QString nickName;
};

/// A chat line received.
struct PackChatCmdOut_1 {
    int userId = 0;
    int toUserId = 0;
    /// Milliseconds since 1970; NaN when the sender wrote no number.
    double timeStamp = 0;
    QString content;
    ChatContentType contentType{};
    QString nickName;
};

} // namespace velquo
