/*
 * Defines the messages that ask the popup layer to show or hide something, and those by which a
 * title bar asks for another panel size. One struct serves all popup requests, so the type alone
 * tells the receiver which alternative of the variant to expect. Nothing here checks that the two
 * match, so sender and listener must agree.
 */
#pragma once

#include "platform/events/Event.h"
#include "session/user/UserVO.h"

#include <QPointF>

#include <memory>
#include <variant>

namespace velquo {

class Node;

/// Whose voice settings to open, and who asks.
struct AudioSettingRequest {
    // Must be set: PopupViewMediator reads the role from it to decide whether the dialog opens.
    std::shared_ptr<UserVO> userself;
    int targetUserId = 0;
};

/// Opens and closes what the popup layer hosts.
struct PopupViewEvent : Event {
    /// Carries a caption.
    static constexpr EventType OPEN_LOADING{"event.popuViewEvent.OPEN_LOADING"};
    static constexpr EventType CLOSE_LOADING{"event.popuViewEvent.CLOSE_LOADING"};
    /// Both open events may carry a point.
    static constexpr EventType OPEN_SMILEYPANEL{"event.popuViewEvent.Open_Smileypanel"};
    // PopupViewMediator answers this and OPEN_SMILEYPANEL with the same call, and does not read
    // the point.
    static constexpr EventType OPEN_MAGICSMILEYPANEL{"event.popuViewEvent.Open_MAGICSMILEYPANEL"};
    static constexpr EventType CLOSE_SMILEYPANEL{"event.popuViewEvent.Close_Smileypanel"};
    static constexpr EventType CLOSE_MAGICSMILEYPANEL{"event.popuViewEvent.Close_MagicSmileypanel"};
    /// The smiley chooser has hidden.
    static constexpr EventType CLOSE_SMILEY_BUTTON{"event.popuViewEvent.close_smiley_button"};
    /// Carries an `AudioSettingRequest`.
    static constexpr EventType OPEN_AUDIO_SETTING{"event.popuViewEvent.openAudioSetting"};
    static constexpr EventType CLOSE_AUDIO_SETTING{"event.popuViewEvent.closeAudioSetting"};
    static constexpr EventType CLOSE_TEACH_AUDIO_SETTING{"event.popuViewEvent.closeTeachAudioSetting"};
    static constexpr EventType OPEN_GOLBAL_SETTING{"event.popuViewEvent.openGolbalSetting"};
    static constexpr EventType CLOSE_GOLBAL_SETTING{"event.popuViewEvent.closeGolbalSetting"};
    static constexpr EventType OPEN_GROUPING{"event.popuViewEvent.openGrouping"};
    static constexpr EventType CLOSE_GROUPING{"event.popuViewEvent.closeGrouping"};
    static constexpr EventType OPEN_COUNTDOWN{"event.popuViewEvent.OPEN_COUNTDOWN"};
    static constexpr EventType CLOST_COUNTDOWN{"event.popuViewEvent.CLOST_COUNTDOWN"};
    static constexpr EventType OPEN_THEVOTE{"event.popuViewEvent.OPEN_THEVOTE"};
    // The panel is only hidden on this, and the next vote shows it again.
    static constexpr EventType CLOSE_THEVOTE{"event.popuViewEvent.CLOSE_THEVOTE"};

    using Value = std::variant<std::monostate, QString, QPointF, AudioSettingRequest>;

    // Without a value the variant holds std::monostate, which suits the closing events.
    explicit PopupViewEvent(EventType type, Value value = {}) : Event(type), value(std::move(value)) {}

    // Reading it with std::get throws when another alternative is held; std::get_if gives null
    // instead, as the loading handler relies on.
    Value value;
};

/// A panel's title bar asks to enlarge or shrink the panel.
struct PanelBarEvent : Event {
    static constexpr EventType MAX{"com.events.view.panel.PanelBarEvent.max"};
    static constexpr EventType MIN{"com.events.view.panel.PanelBarEvent.min"};

    explicit PanelBarEvent(EventType type, Node* panel = nullptr) : Event(type), panel(panel) {}

    // Not owned, and null unless the sender names a panel.
    Node* panel;
};

} // namespace velquo
