#pragma once

#include "platform/wiring/Actor.h"

namespace velquo {

/// What the command map knows of a command.
class CommandBase : public Actor {
public:
    virtual void execute() = 0;

    /// Executes with `event` as the command's event.
    void executeFor(Event& event);

protected:
    /// False when another command runs this one directly, and after `execute` has returned.
    [[nodiscard]] bool hasEvent() const { return event_ != nullptr; }
    [[nodiscard]] Event& untypedEvent() const;

private:
    Event* event_ = nullptr;
};

/// One step of the application, made anew for each event and dropped after `execute` unless a callback binds it
/// `strongly`. `Command<>` is one that reads no payload.
template <typename EventClass = Event>
class Command : public CommandBase {
protected:
    /// The event being answered; a command that goes on later copies what it needs of it.
    [[nodiscard]] EventClass& event() const { return dynamic_cast<EventClass&>(untypedEvent()); }
};

} // namespace velquo
