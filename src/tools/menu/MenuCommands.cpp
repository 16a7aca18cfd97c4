/*
 * Answers clicks in the menu and decides which items it holds. A click either runs another command
 * or sends the own user's hand to the server, while the update command picks a set of items and
 * dispatches it to the view. Both depend on the own user and do nothing about hands or items while
 * there is none.
 */
#include "tools/menu/MenuCommands.h"

#include "app/log/Logger.h"
#include "events/packer/PackUserEvents.h"
#include "session/room/IRoomModel.h"
#include "session/user/IUserModel.h"
#include "tools/rollcall/RollCallCommands.h"
#include "tools/setting/SettingCommands.h"
#include "view/main/MainFrameEvents.h"
#include "view/menu/IMenuModel.h"

namespace velquo {

void MenuItemClickCommand::execute() {
    Logger::log(concat("MenuItemClickCommand ", event().menu.name, " open=", event().open));
    switch (event().menu.id) {
    case MenuItemConst::SETTING: run<OpenGolbalSettingPanel>(); break;
    case MenuItemConst::RANDOM: run<QuickRandomCommand>(); break;
    // The item's open state is the wanted state of the hand: open raises it, closed lowers it.
    case MenuItemConst::HANDS_UP: sendOwnHand(event().open); break;
    default: break;
    }
}

void MenuItemClickCommand::sendOwnHand(bool isUp) {
    const auto self = userModel->userself();
    if (!self)
        return;
    PackUserCmd_15 hand;
    hand.handsUpUserId = self->userId();
    hand.isHandsup = isUp;
    dispatch(PackUserToServerEvent{PackUserToServerEvent::TO_SERVER_HANDS_UP, hand});
}

void MenuSpriteUpdateCommand::execute() {
    const auto self = userModel->userself();
    if (!self)
        return;
    const auto room = roomModel->getRoomById(self->roomId());
    // Hosting the main room does not count as leading a group. Its host gets the items of the own
    // role, as does a user whose room is not found.
    const bool leadsGroup = room && room->roomId != RoomConstants::MAIN_ROOM_ID && room->hosterId == self->userId();
    dispatch(MenuSpriteUpdateEvent{MenuSpriteUpdateEvent::UPDATE,
                                   leadsGroup ? menuModel->getLeadMenus()
                                              : menuModel->getMenusByRole(self->uservo()->role)});
    dispatch(RightViewEvent{RightViewEvent::RESIZE});
}

} // namespace velquo
