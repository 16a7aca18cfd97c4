/*
 * Fills the injector first, then the mediator and command maps, and dispatches the start-up event
 * once all are ready.
 */
#include "app/wiring/ZT4PCContext.h"

#include "app/wiring/Bootstraps.h"

namespace velquo {

void ZT4PCContext::startup() {
    BootstrapVaules{injector()};
    BootstrapService{injector()};
    BootstrapModels{injector()};
    BootstrapViewMediator{mediatorMap()};
    BootstrapCommands{commandMap()};
    // Has to stay last: dispatched earlier, it would find no StartUpCompleteCommand row.
    bus().dispatchEvent(ContextEvent{ContextEvent::STARTUP_COMPLETE});
}

} // namespace velquo
