/*
 * Ends a class in two steps whose order matters: `closeConnectionsAndViews` first stops what can
 * still bring input in, namely the BACK key, the socket, the views and the streams, and
 * `forgetClass` then empties the models they worked on. The state lives in shared models and
 * singletons, not in this command, so it can be run from the log-out as well as from the shutdown
 * of the client.
 */
#include "app/login/LeaveClassCommand.h"

#include "app/VqViewManager.h"
#include "app/content/IResModel.h"
#include "app/login/LogoutCommands.h"
#include "chat/model/IChatModel.h"
#include "configs/layout/VqUILayoutManager.h"
#include "file/media/IMediaStreamModel.h"
#include "file/model/IFileModel.h"
#include "media/connection/IStreamService.h"
#include "media/room/RoomStreamCommands.h"
#include "media/sound/SoundManager.h"
#include "media/stream/IStreamModel.h"
#include "paint/model/PaintModel.h"
#include "platform/base/Caches.h"
#include "platform/display/Container.h"
#include "service/socket/ISocketService.h"
#include "session/ending/Outage.h"
#include "session/meeting/IHeatBeatModel.h"
#include "session/room/IRoomModel.h"
#include "session/room/IRoomSettingModel.h"
#include "session/setting/ISettingModel.h"
#include "session/setting/ISystemModel.h"
#include "session/user/IUserModel.h"
#include "tools/countdown/CountDownIngModel.h"
#include "tools/rollcall/IRollCallModel.h"
#include "tools/screenshare/ScreenShareCommands.h"
#include "view/model/IUIModel.h"

namespace velquo {

void LeaveClassCommand::execute() {
    closeConnectionsAndViews();
    forgetClass();
}

void LeaveClassCommand::closeConnectionsAndViews() {
    MonitorSystemKeyCommand::stop();
    InitUsersAudioCommand::stop();
    model<IMediaStreamModel>().close();
    model<ISocketService>().disConnect();
    contextView().removeChildren();
    model<IStreamModel>().reset();
    model<IStreamService>().disConnectAll();
}

// Whatever keeps state for the length of a class has its line here.
void LeaveClassCommand::forgetClass() {
    // Screen
    VqUILayoutManager::reset();
    VqViewManager::clear();
    model<IUIModel>().reset();
    Caches::current().clear();

    // Documents
    model<IResModel>().reset();
    model<IFileModel>().reset();

    // Audio and video
    SoundManager::getInstance().restoreVolume();

    // Whiteboard
    model<PaintModel>().cleanPaintData();

    // Chat
    model<IChatModel>().clear();

    // Tools
    model<ISettingModel>().clearAudioSettings();
    model<IRollCallModel>().clear();
    model<ICountDownIngModel>().clear();
    // This model is overwritten with a default one, so a field added to it later is reset without
    // a change here.
    model<ScreenShareModel>() = {};

    // Session
    model<IHeatBeatModel>().stop();
    model<OutageModel>().forget();
    model<ISystemModel>().reset();
    model<IRoomModel>().initRooms({});
    model<IRoomSettingModel>().reset();
    model<IUserModel>().removeAll();
    model<IUserModel>().setInstructor(nullptr);
    // `VqLoginCompletedCommand` takes a null own user as the sign of a failed login. A user left
    // over from the last class would let a login with an unknown role go on to the main screen.
    model<IUserModel>().setUserself(nullptr);
}

} // namespace velquo
