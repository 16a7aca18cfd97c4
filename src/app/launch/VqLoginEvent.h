#pragma once

#include "platform/events/Event.h"

#include <QJsonObject>

namespace velquo {

/// Carries the launch parameters: texts from a launch address, or any JSON values from the portal.
struct VqLoginEvent : Event {
    static constexpr EventType LOGIN_COMPLETE{"logincommplete"};
    /// Fills the session record and the own user.
    static constexpr EventType LOAD4INIT{"load4init"};

    VqLoginEvent(EventType type, QJsonObject param) : Event(type), param(std::move(param)) {}

    QJsonObject param;
};

} // namespace velquo
