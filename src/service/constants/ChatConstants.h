#pragma once

#include "service/constants/WireCode.h"

namespace velquo {

/// How the content of a chat message is read and shown.
enum class ChatContentType : int {
    CHAT_TYPE_NORMAL = 0,
    CHAT_TYPE_MAGIC = 1, ///< The name of a magic smiley's animation.
    CHAT_TYPE_RED_BLOONS = 2,
    CHAT_TYPE_BLUE_BLOONS = 3,
    CHAT_TYPE_BIAO_ZHU = 4,  ///< A mark, shown to its sender only.
    CHAT_TYPE_AT_VELQUO = 5, ///< A message to the chat assistant, shown to its sender only.
    DOWN_TYPE_TIEM = 15,     ///< A notice line.
    MARQUEE_CHAT_TYPE = 20,
};

} // namespace velquo
