/*
 * Lends a command its event for one `execute`.
 */
#include "platform/wiring/Command.h"

#include <QScopedValueRollback>

#include <stdexcept>
#include <string>

namespace velquo {

void CommandBase::executeFor(Event& event) {
    // Resets the pointer even when `execute` throws, so a command that outlives the call keeps no
    // dangling event.
    const QScopedValueRollback duringExecute(event_, &event);
    execute();
}

Event& CommandBase::untypedEvent() const {
    if (!event_)
        throw std::logic_error(std::string(typeid(*this).name()) + " has no event");
    return *event_;
}

} // namespace velquo
