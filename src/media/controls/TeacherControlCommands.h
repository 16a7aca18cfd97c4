#pragma once

#include "media/user/RoomMediaCommand.h"
#include "tools/hands/HandUpListPanelEvent.h"
#include "view/left/CardEvents.h"

namespace velquo {

class IUIModel;

// The teacher's side of the rights. No view of the pad raises these commands' events.

/// Asks the server to grant or withdraw a right, which changes when the notice comes back. With the speak right the
/// user's speaking is switched too, and at once.
class SwitchRightCommand : public RoomMediaCommand<> {
public:
    SwitchRightCommand(int userId, UserAuthType right, bool isOn) : userId_(userId), right_(right), isOn_(isOn) {}
    void execute() override;

private:
    int userId_;
    UserAuthType right_;
    bool isOn_;
};

/// A button for one right; `wanted` is the field of its event that holds the new state.
template <typename EventClass, UserAuthType right, auto wanted>
class RightButtonCommand : public Command<EventClass> {
public:
    void execute() override {
        this->template run<SwitchRightCommand>(this->event().userId, right, this->event().*wanted);
    }
};

/// The camera button of a student's card.
class StudentVoideClickVideoBtnCommand
    : public RightButtonCommand<StudentSpEvent, UserAuthType::CAMERA, &StudentSpEvent::isOpenVideo> {};

/// The speak button of a student's card.
class StudentVoideClickSoundBtnCommand
    : public RightButtonCommand<StudentSpEvent, UserAuthType::SPEAK, &StudentSpEvent::isOpenSound> {};

/// The drawing button of a student's card.
class StudentVoideClickHuabiBtnCommand
    : public RightButtonCommand<StudentSpEvent, UserAuthType::DRAWING, &StudentSpEvent::isOpenHuabi> {};

/// The speak button of a user's row.
class UserItemClickSoundBtnCommand
    : public RightButtonCommand<UserItemEvent, UserAuthType::SPEAK, &UserItemEvent::isOpenSound> {};

/// The drawing button of a user's row.
class UserItemClickHuabiBtnCommand
    : public RightButtonCommand<UserItemEvent, UserAuthType::DRAWING, &UserItemEvent::isOpenHuabi> {};

/// The camera button of a user's row, which also logs.
class UserItemClickVideoBtnCommand : public Command<UserItemEvent> {
public:
    void execute() override;
};

/// Opens the voice settings of a user, and asks the server for them.
class UserItemClickSettingBtnCommand : public RoomMediaCommand<UserItemEvent> {
public:
    void execute() override;
};

/// Switches the user list between user names and nicknames.
class LeftDownSwitchBtnClickCommand : public Command<> {
public:
    void execute() override;

protected:
    Inject<IUIModel> uiModel{this};
};

/// Shows whose hand is up in the own room.
class ShowHandUpListCommand : public RoomMediaCommand<> {
public:
    void execute() override;
};

/// Gives a student with a raised hand the floor.
class HnadUpClickItemCommand : public RoomMediaCommand<HandUpListPanelEvent> {
public:
    void execute() override;
};

} // namespace velquo
