#pragma once

#include "platform/wiring/Mediator.h"
#include "view/alert/Alert.h"
#include "view/alert/AlertView.h"

namespace velquo {

class IUserModel;
struct HandUpListPanelEvent;

/// Opens and closes alerts and the list of raised hands for anyone on the bus.
class AlertViewMediator : public Mediator<AlertView> {
protected:
    void onRegister() override;

    Inject<IUserModel> userModel{this};

private:
    void onRemoveAlert(AlertEvent& event);
    void onShowHandList(HandUpListPanelEvent& event);
};

/// Passes on an answered alert's request to be removed.
class AlertMediator : public Mediator<Alert> {
protected:
    void onRegister() override { forwardToBus(AlertEvent::CLOSE); }
};

} // namespace velquo
