#pragma once

#include "platform/wiring/Mediator.h"
#include "view/top/TopButtonView.h"
#include "view/top/TopView.h"
#include "view/top/tabs/TopTab.h"

namespace velquo {

/// Each part of the top bar has a mediator of its own, so the bar needs nothing from the bus.
class TopViewMediator : public Mediator<TopView> {};

/// Passes on the requests of the top buttons, and releases the chat button when something else closes the column.
class TopButtonViewMediator : public Mediator<TopButtonView> {
protected:
    void onRegister() override;
};

/// Gives the tab strip the room's tabs and passes on a press.
class TopTabMediator : public Mediator<TopTab> {
protected:
    void onRegister() override;
};

} // namespace velquo
