#pragma once

#include "platform/wiring/CommandMap.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/MediatorMap.h"

namespace velquo {

/// An application's bus and its three wiring tables.
class Context : public Object {
public:
    /// `contextView` is the root below which views get mediators; it outlives the context. Without one there are none.
    explicit Context(Container* contextView = nullptr);

    EventDispatcher& bus() { return bus_; }
    Injector& injector() { return *injector_; }
    CommandMap& commandMap() { return commandMap_; }
    MediatorMap& mediatorMap() { return mediatorMap_; }

protected:
    /// Where a subclass fills the tables; `make` runs it.
    virtual void startup() {}

private:
    void constructed() final { startup(); }

    EventDispatcher bus_;
    std::shared_ptr<Injector> injector_;
    CommandMap commandMap_;
    MediatorMap mediatorMap_;
};

} // namespace velquo
