#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace velquo {

/// The content of the top bar has changed.
struct TopViewEvent : Event {
    static constexpr EventType RESIZE{"com.events.view.top.RESIZE"};

    using Event::Event;

    QString title;
};

/// The user tapped the exit button.
struct TopButtonEvent : Event {
    static constexpr EventType EXIT{"com.events.view.main.TopButtonEvent.exit"};

    using Event::Event;
};

/// The quit and hide buttons, which the pad's top bar does not have.
struct TopBtnsContainerEvent : Event {
    static constexpr EventType QUITE_BTN_CLICK{"com.events.view.top.TopBtnsContainerEvent.quiteBtnClick"};
    static constexpr EventType HIDE_BTN_CLICK{"com.events.view.top.TopBtnsContainerEvent.hideBtnClick"};

    using Event::Event;
};

} // namespace velquo
