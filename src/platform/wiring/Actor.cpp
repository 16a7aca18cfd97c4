/*
 * Gives an actor its bus, root view and bindings through one injector pointer, which `join` sets
 * and `injector` guards with a lifeline on each use.
 */
#include "platform/wiring/Actor.h"

#include "platform/wiring/Injector.h"

#include <stdexcept>
#include <string>

namespace velquo {

EventDispatcher& Actor::bus() const {
    return injector().bus();
}

Container& Actor::contextView() const {
    return injector().contextView();
}

Injector& Actor::injector() const {
    if (!injectorLifeline_.alive())
        throw std::logic_error(std::string(typeid(*this).name()) + " is used outside a context");
    return *injector_;
}

// `createIn` calls this after the constructor, so `constructed` is the first place where
// dependencies work.
void Actor::join(Injector& injector) {
    injector_ = &injector;
    injectorLifeline_ = Lifeline(injector);
}

void* Actor::find(const std::type_info& type) const {
    return injector().resolve(type).get();
}

void* Actor::require(const std::type_info& type) const {
    if (void* dependency = find(type))
        return dependency;
    throw std::logic_error(std::string("No binding for ") + type.name());
}

} // namespace velquo
