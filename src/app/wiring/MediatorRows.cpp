#include "app/wiring/Bootstraps.h"
#include "platform/wiring/MediatorMap.h"

namespace velquo {

// clang-format off: one row a line
BootstrapViewMediator::BootstrapViewMediator([[maybe_unused]] MediatorMap& mediators) {
    // Splash

    // Main frame

    // User cards and lists

    // Audio and video

    // Documents

    // Media files

    // Whiteboard

    // Chat

    // Tools
}
// clang-format on

} // namespace velquo
