/*
 * Tells the injector what stands behind each type that the program asks for. The constructors only
 * make mapping calls on the injector they receive and keep nothing themselves. A row with two
 * types binds an interface to a class, and a row with one type binds a class under its own name.
 * The parser factory differs: it is built on the spot and handed over as a finished value.
 */
#include "app/content/ResModel.h"
#include "app/launch/WebModel.h"
#include "app/wiring/Bootstraps.h"
#include "chat/model/ChatModel.h"
#include "file/manifest/ParserFactory.h"
#include "file/media/HLSModel.h"
#include "file/model/FileModel.h"
#include "media/connection/StreamService.h"
#include "media/device/CamModel.h"
#include "media/device/MicModel.h"
#include "media/stream/StreamModel.h"
#include "paint/model/PaintModel.h"
#include "platform/wiring/Injector.h"
#include "service/parse/SCPacker.h"
#include "service/socket/SocketService.h"
#include "session/ending/Outage.h"
#include "session/meeting/HeartBeatModel.h"
#include "session/meeting/MeetingModel.h"
#include "session/meeting/MessageModel.h"
#include "session/profile/HttpService.h"
#include "session/profile/ImageCacheModel.h"
#include "session/room/RoomModel.h"
#include "session/room/RoomSettingModel.h"
#include "session/setting/SettingModel.h"
#include "session/setting/SystemModel.h"
#include "session/user/UserModel.h"
#include "tools/countdown/CountDownIngModel.h"
#include "tools/rollcall/RollCallModel.h"
#include "tools/screenshare/ScreenShareCommands.h"
#include "view/contact/ContectModel.h"
#include "view/menu/MenuModel.h"
#include "view/model/UIModel.h"

namespace velquo {

// clang-format off: one row a line
BootstrapVaules::BootstrapVaules(Injector& injector) {
    // Courseware
    injector.mapValue(std::make_shared<ParserFactory>());
}

// BootstrapService inherits this constructor, so creating a BootstrapService already makes these
// rows.
LibBootstrapClasses::LibBootstrapClasses(Injector& injector) {
    // Media
    injector.mapSingletonOf<IStreamService, StreamService>();
    // The key is the interface. StreamModel has no row under its own name here, so users ask for
    // IStreamModel.
    injector.mapSingletonOf<IStreamModel, StreamModel>();
    injector.mapSingletonOf<ICamModel, CamModel>();
    injector.mapSingletonOf<IMicMode, MicModel>();
    injector.mapSingletonOf<IMediaStreamModel, HLSModel>();

    // Network
    injector.mapSingletonOf<ISocketService, SocketService>();
    injector.mapSingletonOf<IHttpService, HttpService>();

    // Packers
    injector.mapSingletonOf<IPacker, SCPacker>();
    // Apart from SCPacker above, packers are bound by their own class. Nothing gathers them
    // automatically, so a new packer needs a row of its own.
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

BootstrapModels::BootstrapModels(Injector& injector) {
    // Application
    injector.mapSingletonOf<IResModel, ResModel>();
    injector.mapSingletonOf<IWebModel, WebModel>();

    // Session
    injector.mapSingletonOf<IUserModel, UserModel>();
    injector.mapSingletonOf<IRoomModel, RoomModel>();
    injector.mapSingletonOf<IRoomSettingModel, RoomSettingModel>();
    injector.mapSingletonOf<IMeetingModel, MeetingModel>();
    injector.mapSingletonOf<IMessageModel, MessageModel>();
    injector.mapSingletonOf<ISettingModel, SettingModel>();
    injector.mapSingletonOf<ISystemModel, SystemModel>();
    injector.mapSingletonOf<IHeatBeatModel, HeartBeatModel>();
    // Bound without an interface, unlike its neighbours, so users depend on the class itself.
    injector.mapSingleton<OutageModel>();
    injector.mapSingletonOf<IImageCacheModel, ImageCacheModel>();

    // Screen
    injector.mapSingletonOf<IMenuModel, MenuModel>();
    injector.mapSingletonOf<IUIModel, UIModel>();
    injector.mapSingletonOf<IContectModel, ContectModel>();

    // Documents, whiteboard and chat
    injector.mapSingleton<PaintModel>();
    // FileModel4Web is named in this table only here; users that ask for IFileModel are not
    // touched when another implementation takes its place.
    injector.mapSingletonOf<IFileModel, FileModel4Web>();
    injector.mapSingletonOf<IChatModel, ChatModel>();

    // Tools
    injector.mapSingletonOf<IRollCallModel, RollCallModel>();
    injector.mapSingletonOf<ICountDownIngModel, CountDownIngModel>();
    // Like PaintModel, this one is requested by its class.
    injector.mapSingleton<ScreenShareModel>();
}
// clang-format on

} // namespace velquo
