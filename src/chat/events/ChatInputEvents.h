/*
 * Carries submitted text, chat-type picks and permission changes between the chat views and the
 * commands. A pick travels from the view as a `ChatTabEvent`, and the type that was granted comes
 * back in a `ChatInputPanelEvent`. A struct serves several event types, so the type decides which
 * fields have a meaning; the others keep their defaults.
 */
#pragma once

#include "chat/smiley/SmileyVO.h"
#include "platform/events/Event.h"
#include "platform/text/TextFormat.h"
#include "service/constants/ChatConstants.h"

namespace velquo {

/// A message to send, or a request to the chat input.
struct ChatInputPanelEvent : Event {
    static constexpr EventType SUBMIT{"com.events.view.chat.ChatInputPanelEvent.submit"};
    static constexpr EventType UPDATA_CHAT_TYPE{"event.ChatInputPanelEvent.UPDATA_CHAT_TYPE"};
    static constexpr EventType ADD_SMILEY{"event.ChatInputPanelEvent.ADD_SMILEY"};
    static constexpr EventType DEL_SMILEY{"event.ChatInputPanelEvent.DEL_SMILEY"};
    static constexpr EventType SET_FONT{"event.ChatInputPanelEvent.SET_FONT"};

    // Without a `chatType` the event stands for normal chat, so `UPDATA_CHAT_TYPE` needs it
    // spelled out for anything else.
    explicit ChatInputPanelEvent(EventType type, ChatContentType chatType = ChatContentType::CHAT_TYPE_NORMAL,
                                 QString chatText = {})
        : Event(type), chatType(chatType), chatText(std::move(chatText)) {}

    ChatContentType chatType;
    QString chatText;
    // No constructor argument fills this; set it before dispatching `ADD_SMILEY`, whose listener
    // passes it to the input.
    SmileyVO smileyVo;
    TextFormat tf;
};

/// The choice of a chat type, and which choices are offered.
struct ChatTabEvent : Event {
    static constexpr EventType CLICK_TAB_ITEM{"com.events.view.chat.ChatTabEvent.clickTabItem"};
    static constexpr EventType NEED_ENABLED_BALL{"com.events.view.chat.ChatTabEvent.needEnabledBall"};
    static constexpr EventType NEED_ENABLED_BARRAGE{"com.events.view.chat.ChatTabEvent.needEnabledBarrage"};

    // The second argument's type selects the constructor: a chat type fills `selectIndex` for a
    // pick, a bool fills `value` for an offer.
    ChatTabEvent(EventType type, ChatContentType selectIndex) : Event(type), selectIndex(selectIndex) {}
    ChatTabEvent(EventType type, bool value) : Event(type), value(value) {}

    ChatContentType selectIndex = ChatContentType::CHAT_TYPE_NORMAL;
    bool value = false;
};

/// A font was chosen for the chat input.
struct FontToolBarEvent : Event {
    static constexpr EventType SET_CHAT_FONT{"event.FontToolBarEvent.SET_CHAT_FONT"};

    FontToolBarEvent(EventType type, TextFormat tf) : Event(type), tf(std::move(tf)) {}

    TextFormat tf;
};

/// Whether the own user may chat.
struct ChatViewEvent : Event {
    // The event type is the whole answer, as there is no flag to read.
    static constexpr EventType ENABLED{"com.velquo.events.chat.ChatViewEvent.enabled"};
    static constexpr EventType DIS_ENABLED{"com.velquo.events.chat.ChatViewEvent.disEnabled"};

    using Event::Event;
};

} // namespace velquo
