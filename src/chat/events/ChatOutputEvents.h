#pragma once

#include "chat/ChatVO.h"
#include "platform/events/Event.h"

namespace velquo {

/// A message has arrived and is to be shown.
struct ChatOutMessageEvent : Event {
    static constexpr EventType ON_CHAT_MESSAGE{"ChatOutMessageEvent.ON_CHAT_MESSAGE"};

    ChatOutMessageEvent(EventType type, ChatVO chatVo) : Event(type), chatVo(std::move(chatVo)) {}

    ChatVO chatVo;
};

/// A request to the message list.
struct ChatOutPanelEvent : Event {
    static constexpr EventType RECEIVE{"com.events.view.chat.ChatOutPanelEvent.RECEIVE"};
    static constexpr EventType ONLY_LOOK_TEARCH{"event.ChatOutputPanelEvent.ONLY_LOOK_TEARCH"};
    static constexpr EventType CLEAR{"com.events.view.chat.ChatOutPanelEvent.clear"};

    explicit ChatOutPanelEvent(EventType type, ChatShowVO chatShowVo = {})
        : Event(type), chatShowVo(std::move(chatShowVo)) {}

    ChatShowVO chatShowVo;
    bool isOnlyThearch = false;
};

/// A chat effect for the animation layer to play.
struct AnimationViewEvent : Event {
    static constexpr EventType PLAY_MAGICSMILEY{"event.AnimationView.PLAY_MAGICSMILEY"};
    static constexpr EventType SHOW_CHAT_BALL{"event.AnimationView.SHOW_CHAT_BALL"};

    AnimationViewEvent(EventType type, ChatVO chatVO)
        : Event(type),
          chatVO(std::move(chatVO)),
          isRedBall(this->chatVO.contentType == ChatContentType::CHAT_TYPE_RED_BLOONS) {}

    ChatVO chatVO;
    bool isRedBall;
};

} // namespace velquo
