/*
 * Defines the events for incoming and outgoing chat lines, each with its own payload type held by
 * value.
 */
#pragma once

#include "chat/ChatVO.h"
#include "platform/events/Event.h"
#include "service/parse/records/ChatRecords.h"

namespace velquo {

/// A chat line has arrived.
struct PackChatEvent : Event {
    static constexpr EventType PACK_CHAT_RECEIVE{"PackChatEvent.PACK_CHAT_RECEIVE"};

    // Inside the initialiser the name in parentheses is the parameter, which is moved into the
    // member of the same name.
    PackChatEvent(EventType type, PackChatCmdOut_1 obj) : Event(type), obj(std::move(obj)) {}

    PackChatCmdOut_1 obj;
};

/// Sends a chat line.
struct PackChatToServerEvent : Event {
    static constexpr EventType TO_SERVER_SEND_CHAT{"PackChatToServerEvent.TO_SERVER_SEND_CHAT"};

    PackChatToServerEvent(EventType type, ChatVO obj) : Event(type), obj(std::move(obj)) {}

    ChatVO obj;
};

} // namespace velquo
