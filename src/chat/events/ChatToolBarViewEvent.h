#pragma once

#include "platform/events/Event.h"

namespace velquo {

/// The ids of the chat tool bar's buttons.
struct ChatToolBarConst {
    static constexpr int SMILEYID = 1;
    static constexpr int MAGICID = 2;
    static constexpr int FONTID = 3;
    static constexpr int SAVEBTNID = 4;
    static constexpr int SEARCHID = 5;
};

/// A tap on the chat tool bar, or a request to it.
struct ChatToolBarViewEvent : Event {
    static constexpr EventType CLICK_SMILEY_BTN{"event.chatToolBarViewEvent.Click_SmileyBtn"};
    static constexpr EventType CLICK_MAGIC_BTN{"event.chatToolBarViewEvent.Click_MagicBtn"};
    static constexpr EventType CLICK_SAVE{"event.chatToolBarViewEvent.Click_Save"};
    static constexpr EventType CLICK_FONT_BTN{"event.chatToolBarViewEvent.Click_FontBtn"};
    static constexpr EventType CLICK_SEARCH_BTN{"event.chatToolBarViewEvent.Click_SearchBtn"};
    static constexpr EventType CLICK_ROST_BTN{"event.chatToolBarViewEvent.CLICK_ROST_BTN"};
    static constexpr EventType CLICK_LAUGH_BTN{"event.chatToolBarViewEvent.CLICK_LAUGH_BTN"};
    static constexpr EventType UPDATA_BTN{"event.chatToolBarViewEvent.Updata_Btn"};
    static constexpr EventType BIAO_ZHU_UPDATA_BTN{"event.chatToolBarViewEvent.BIAO_ZHU_UPDATA_BTN"};
    static constexpr EventType NEED_ENABLED_CHAT{"event.chatToolBarViewEvent.needEnabledChat"};
    static constexpr EventType NEED_ENABLED_MAGIC{"event.chatToolBarViewEvent.needEnabledMagic"};

    explicit ChatToolBarViewEvent(EventType type, bool value = false) : Event(type), value(value) {}
    ChatToolBarViewEvent(EventType type, int btnId) : Event(type), btnId(btnId) {}

    /// Whether the tapped button is selected, or the feature enabled.
    bool value = false;
    /// A `ChatToolBarConst`; with `BIAO_ZHU_UPDATA_BTN`, the code of the chat type.
    int btnId = 0;
};

} // namespace velquo
