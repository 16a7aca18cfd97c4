#pragma once

#include "platform/wiring/Mediator.h"
#include "view/main/Columns.h"
#include "view/main/MainView.h"

namespace velquo {

class ISocketService;
class ISystemModel;
struct UserListEvent;

/// Carries layout requests and notices between the main view and the bus, shows the left column of the own room, and
/// holds back the taps that would send something while the class is out of reach or has ended.
class MainViewMediator : public Mediator<MainView> {
protected:
    void onRegister() override;

private:
    void onUserList(UserListEvent& event);

    Inject<ISocketService> socketService{this};
    Inject<ISystemModel> systemModel{this};
    bool isOutOfReach_ = false;
};

/// Passes on the left column's request for the user list.
class LeftViewMediator : public Mediator<LeftView> {
protected:
    void onRegister() override;
};

/// Passes on layout requests from the chat column.
class RightViewMediator : public Mediator<RightView> {
protected:
    void onRegister() override;
};

/// The list's content has an adapter of its own, so the column needs nothing from the bus.
class UlistViewMediator : public Mediator<UlistView> {};

} // namespace velquo
