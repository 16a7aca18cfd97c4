#pragma once

#include "app/launch/VqLoginEvent.h"
#include "platform/wiring/Command.h"

namespace velquo {

class IMeetingModel;
class IUserModel;

/// Turns the launch parameters into the session record and the own user. An unknown role gives no own user.
class Load4InitParametersCommand : public Command<VqLoginEvent> {
public:
    void execute() override;

private:
    Inject<IMeetingModel> meetingModel{this};
    Inject<IUserModel> userModel{this};
};

} // namespace velquo
