#include "app/wiring/Bootstraps.h"
#include "media/connection/StreamService.h"
#include "platform/wiring/Injector.h"
#include "view/contact/ContectModel.h"
#include "view/model/UIModel.h"

namespace velquo {

// clang-format off: one row a line
BootstrapVaules::BootstrapVaules([[maybe_unused]] Injector& injector) {
    // Courseware
}

LibBootstrapClasses::LibBootstrapClasses([[maybe_unused]] Injector& injector) {
    // Media
    injector.mapSingletonOf<IStreamService, StreamService>();

    // Network

    // Packers
}

BootstrapModels::BootstrapModels([[maybe_unused]] Injector& injector) {
    // Application

    // Session

    // Screen
    injector.mapSingletonOf<IUIModel, UIModel>();
    injector.mapSingletonOf<IContectModel, ContectModel>();

    // Documents, whiteboard and chat

    // Tools
}
// clang-format on

} // namespace velquo
