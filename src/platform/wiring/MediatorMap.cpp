/*
 * Gives each view of a mapped class a mediator while it is in the tree.
 */
#include "platform/wiring/MediatorMap.h"

namespace velquo {

void MediatorMap::onViewAdded(const Event& event) {
    EventDispatcher& view = *event.target();
    const auto row = rows_.find(typeid(view));
    if (row == rows_.end() || mediators_.contains(&view))
        return;
    const auto mediator = row->second(injector_);
    // Stored before `attach`, so that a repeated event during `onRegister` finds it and stops.
    mediators_.emplace(&view, mediator);
    mediator->attach(shared(&view));
}

void MediatorMap::onViewRemoved(const Event& event) {
    if (const auto entry = mediators_.extract(event.target()))
        entry.mapped()->detach();
}

} // namespace velquo
