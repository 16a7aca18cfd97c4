#pragma once

#include "platform/wiring/Command.h"

#include <typeindex>

namespace velquo {

/// The event-to-command table: runs a new command for each event on the bus that matches a row.
class CommandMap : public Object {
public:
    explicit CommandMap(Injector& injector) : injector_(injector) {}

    /// Adds a row. With `Event` as its class it takes every event of the type.
    template <std::derived_from<Event> EventClass, std::derived_from<CommandBase> CommandClass>
    void map(EventType type) {
        add({type, typeid(EventClass), typeid(CommandClass)}, [](Injector& injector, Event& event) {
            if (dynamic_cast<EventClass*>(&event))
                Actor::createIn<CommandClass>(injector)->executeFor(event);
        });
    }

    template <typename EventClass, typename CommandClass>
    void unmap(EventType type) {
        remove({type, typeid(EventClass), typeid(CommandClass)});
    }

    /// Runs a command directly, without an event.
    template <std::derived_from<CommandBase> CommandClass>
    void execute() {
        Actor::createIn<CommandClass>(injector_)->execute();
    }

    /// What a row matches and runs. An event class of `Event` takes every event of the type.
    struct Key {
        EventType type;
        std::type_index eventClass;
        std::type_index commandClass;
        bool operator==(const Key&) const = default;
    };

    /// The rows in the order of adding.
    [[nodiscard]] std::vector<Key> rows() const;

private:
    using Runner = void (*)(Injector&, Event&);

    struct Row {
        Key key;
        Listener listener;
    };

    void add(const Key& key, Runner runner);
    void remove(const Key& key);

    Injector& injector_;
    std::vector<Row> rows_;
};

} // namespace velquo
