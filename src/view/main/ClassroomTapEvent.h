#pragma once

#include "platform/events/EventDispatcher.h"

namespace velquo {

/// Raised by a control before it acts on a tap that sends something to the classroom server. While the server is out
/// of reach a listener prevents its default, and the control stays as it was rather than show what was never sent.
struct ClassroomTapEvent : Event {
    static constexpr EventType ASK{"com.events.view.ClassroomTapEvent.ask"};

    ClassroomTapEvent() : Event(ASK, Bubbles::Yes) {}
};

/// Whether the control may go on with such a tap.
[[nodiscard]] inline bool classroomAnswers(EventDispatcher& control) {
    ClassroomTapEvent ask;
    control.dispatchEvent(ask);
    return !ask.isDefaultPrevented();
}

} // namespace velquo
