/*
 * Wires the tables to one bus and, given a root view, feeds its tree's changes to the mediator
 * map.
 */
#include "platform/wiring/Context.h"

#include "platform/display/Container.h"

namespace velquo {

Context::Context(Container* contextView)
    : injector_(make<Injector>(bus_, contextView)), commandMap_(*injector_), mediatorMap_(*injector_) {
    if (!contextView)
        return;
    // Capture reaches the root before the target, so one listener serves the views below.
    const ListenOptions onTheWayDown{.phase = Phase::Capture};
    contextView->addEventListener(NodeEvent::ADDED_TO_STAGE, &mediatorMap_, &MediatorMap::onViewAdded, onTheWayDown);
    contextView->addEventListener(NodeEvent::REMOVED_FROM_STAGE, &mediatorMap_, &MediatorMap::onViewRemoved,
                                  onTheWayDown);
}

} // namespace velquo
