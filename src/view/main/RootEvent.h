#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace velquo {

/// The keys that have a meaning for the whole screen.
namespace KeyboardType {

inline constexpr auto TAB = "com.velquo.utils.keyboard.KeyboardType.tab";
inline constexpr auto ESC = "com.velquo.utils.keyboard.KeyboardType.esc";
inline constexpr auto DELETE = "com.velquo.utils.keyboard.KeyboardType.delete";
inline constexpr auto ENTER = "com.velquo.utils.keyboard.KeyboardType.enter";

} // namespace KeyboardType

/// Input that is meant for no view in particular.
struct RootEvent : Event {
    /// Carries a `KeyboardType`.
    static constexpr EventType KEYBOARD_UP{"com.events.view.RootEvent.keyBoardUp"};
    static constexpr EventType FULL_SCREEN{""};

    explicit RootEvent(EventType type, QString value = {}) : Event(type), value(std::move(value)) {}

    QString value;
};

} // namespace velquo
