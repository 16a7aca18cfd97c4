#include "app/wiring/Bootstraps.h"
#include "media/connection/StreamService.h"
#include "platform/wiring/Injector.h"
#include "service/parse/SCPacker.h"
#include "service/socket/SocketService.h"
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
    injector.mapSingletonOf<ISocketService, SocketService>();

    // Packers
    injector.mapSingletonOf<IPacker, SCPacker>();
    injector.mapSingleton<MeetingPacker>();
    injector.mapSingleton<RoomPacker>();
    injector.mapSingleton<PaintPacker>();
    injector.mapSingleton<FilePacker>();
    injector.mapSingleton<ChatPacker>();
    injector.mapSingleton<UserPacker>();
    injector.mapSingleton<SystemPacker>();
    injector.mapSingleton<MessagePacker>();
    injector.mapSingleton<HeartPacker>();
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
