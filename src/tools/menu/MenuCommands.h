#pragma once

#include "platform/wiring/Command.h"
#include "view/menu/MenuEvents.h"

namespace velquo {

class IMenuModel;
class IRoomModel;
class IUserModel;

/// Carries out a menu item. Most items have no function on a pad.
class MenuItemClickCommand : public Command<MenuSpriteEvent> {
public:
    void execute() override;

private:
    void sendOwnHand(bool isUp);

    Inject<IUserModel> userModel{this};
};

/// Chooses the menu items for the own user's role, or the leader's for the host of a group room.
class MenuSpriteUpdateCommand : public Command<> {
public:
    void execute() override;

private:
    Inject<IMenuModel> menuModel{this};
    Inject<IRoomModel> roomModel{this};
    Inject<IUserModel> userModel{this};
};

} // namespace velquo
