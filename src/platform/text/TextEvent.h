#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace velquo {

/// What happens in a text field. All of them bubble.
struct TextEvent : Event {
    /// The user is about to enter `text`; `preventDefault` refuses it.
    static constexpr EventType TEXT_INPUT{"textInput"};
    /// The user has changed the text.
    static constexpr EventType CHANGE{"change"};
    /// The characters have moved in the box: it has scrolled, or the text being composed has changed.
    static constexpr EventType SCROLL{"scroll"};
    /// The link to the address `text` was tapped. The field itself opens nothing.
    static constexpr EventType LINK{"link"};

    explicit TextEvent(EventType type, QString text = {}) : Event(type, Bubbles::Yes), text(std::move(text)) {}

    QString text;
};

} // namespace velquo
