#pragma once

#include "platform/wiring/Mediator.h"
#include "session/user/IUserModel.h"
#include "ui/VqSprite.h"

namespace velquo {

struct UserModelHandsUpEvent;

/// The place of the teacher's list of raised hands. On a pad it shows nothing.
class HandUpListPanel : public VqSprite {
public:
    void setData(const UserVOList& /*users*/) {}
    [[nodiscard]] int getHeight() const { return 0; }
};

/// Keeps the list in step with the hands of the own room, and has it removed when the last one goes down.
class HandUpListPanelMeidator : public Mediator<HandUpListPanel> {
    void onRegister() override;
    void onHandsChange(UserModelHandsUpEvent& event);

    Inject<IUserModel> userModel{this};
};

/// The place of the teacher's hand timer. On a pad it shows nothing.
class HandTime : public Sprite {};

/// Passes on the timer's request to be removed.
class HandTimeMediator : public Mediator<HandTime> {
    void onRegister() override;
};

} // namespace velquo
