/*
 * Clears the room being left and sets up the one being entered. selfLeave() and ResetCommand clear
 * nearly the same things, so a new kind of view or medium may need adding to both; only the
 * former, through its base, also resets the login flag. Entering then recomputes rights and
 * refreshes menus and cards.
 */
#include "session/pad/PadRoomChangeCommands.h"

#include "media/room/CardRefreshCommands.h"
#include "media/room/RoomStreamCommands.h"
#include "media/stream/IStreamModel.h"
#include "paint/commands/PaintPageCommands.h"
#include "session/entry/EntryEvents.h"
#include "session/meeting/IMessageModel.h"
#include "session/pad/PadEntryCommands.h"
#include "session/room/RoomCommands.h"
#include "session/user/IUserModel.h"
#include "session/user/UserEvent.h"
#include "tools/menu/MenuCommands.h"
#include "tools/screenshare/ScreenShareCommands.h"
#include "view/main/MainFrameCommands.h"
#include "view/popup/PopupEvents.h"
#include "view/top/tabs/TopTabCommands.h"

namespace velquo {

void ReUserLeaveRoom4PadCommand::selfLeave() {
    ReUserLeaveRoomCommand::selfLeave();
    run<PaintForgetCommand>();
    run<ClearAllViewCommand>();
    run<CloseFocusMediaCommand>();
    const auto self = userModel->userself();
    // The streams are missing from this list because the base selfLeave() has already closed them.
    userModel->stopHandsUp(self->roomId(), self->userId());
}

void ResetCommand::execute() {
    run<PaintForgetCommand>();
    run<ClearAllViewCommand>();
    streamModel->closeAll();
    const auto self = userModel->userself();
    // Has to run while the own user's roomId() still names the room being left; otherwise the hand
    // would be taken down under another room.
    userModel->stopHandsUp(self->roomId(), self->userId());
    run<CloseFocusMediaCommand>();
}

void InItGroup4PadCommand::execute() {
    InitGroupCommand::execute();
    run<TopTabUpdate4PadCommand>();

    const auto self = userModel->userself();
    // In a group room this command leaves the chat, smiley, balloon and change-room controls
    // alone.
    if (self->uservo()->isInMainRoom())
        run<ApplyRoomSwitchesCommand>();
    self->updatePaintAuth(self->authController()->checkPaintAuth().auth, true);
    run<MenuSpriteUpdateCommand>();
    run<CheckScreenShareCommand>();
    self->updateJoinRoom(self->roomId(), self->roomId());
    dispatch(PopupViewEvent{PopupViewEvent::CLOSE_LOADING});
}

void SelfJoinMainRoomCommand::execute() {
    const auto self = userModel->userself();
    messageModel->sendMarqueeMsg(*self->uservo(), MarqueeText::ENTERED);
    dispatch(CheckUserStreamsEvent{CheckUserStreamsEvent::CHECK_AUDIO_VIDEO, self->roomId(), self->userId()});
    // Skipped when the own user is the main teacher; UpdateSelfSpCommand below runs in either
    // case.
    if (!self->uservo()->isMainTeacher())
        run<InitLeaderCommand>();
    dispatch(
        UserEvent{UserEvent::UPDATE_EDIT_USER_AUTH, self->userId(), self->authController()->checkEditUserAuth().auth});
    run<UpdateSelfSpCommand>();
    run<InitUsersAudioCommand>();
}

} // namespace velquo
