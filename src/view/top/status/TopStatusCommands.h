#pragma once

#include "platform/wiring/Command.h"
#include "view/top/status/TopStatusEvents.h"

namespace velquo {

class ISystemModel;
class IUserModel;

/// Moves the own user to the picked room.
class TopStatusChangeRoomClick : public Command<TopStatusContainerEvent> {
public:
    void execute() override;

protected:
    Inject<IUserModel> userModel{this};
    Inject<ISystemModel> systemModel{this};
};

/// Asks the server for the picked session mode.
class TopStatusListItemClick : public Command<TopStatusListItemEvent> {
public:
    void execute() override;
};

} // namespace velquo
