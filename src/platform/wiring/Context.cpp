#include "platform/wiring/Context.h"

namespace velquo {

Context::Context(Container* contextView)
    : injector_(make<Injector>(bus_, contextView)), commandMap_(*injector_), mediatorMap_(*injector_) {}

} // namespace velquo
