/*
 * Connects the alert layer to the bus: open, close and raised-hand events become calls on the
 * view, and an answered alert's CLOSE comes back this way too.
 */
#include "view/alert/AlertMediators.h"

#include "session/user/IUserModel.h"
#include "tools/hands/HandUpListPanelEvent.h"

namespace velquo {

void AlertViewMediator::onRegister() {
    addContextListener(AlertEvent::OPEN, [this](AlertEvent& event) { view().showAlet(event.vo); });
    addContextListener(AlertEvent::CLOSE, &AlertViewMediator::onRemoveAlert);
    addContextListener(HandUpListPanelEvent::SHOW_HAND_LIST, &AlertViewMediator::onShowHandList);
    addContextListener(HandUpListPanelEvent::REMOVE_HAND_LIST, [this] { view().removeHandList(); });
}

void AlertViewMediator::onRemoveAlert(AlertEvent& event) {
    // Without a name, whatever alert is showing goes; with one, only the alert of that name.
    if (event.param.isEmpty())
        view().removeAlet();
    else
        view().removeAletByName(event.param);
}

void AlertViewMediator::onShowHandList(HandUpListPanelEvent& event) {
    // Nothing is shown without an own user, or for a list from another room.
    if (const auto self = userModel->userself(); self && self->roomId() == event.roomId)
        view().showHandList(event.list);
}

} // namespace velquo
