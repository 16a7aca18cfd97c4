/*
 * Two commands over the contact model: one looks up the configured id and announces the result,
 * found or not, the other opens a tapped messenger contact's url.
 */
#include "view/contact/ContactCommands.h"

#include "app/config/ClientConfig.h"
#include "platform/device/System.h"
#include "view/contact/IContectModel.h"

namespace velquo {

void TopContectUpdateCommand::execute() {
    dispatch(TopContactEvent{TopContactEvent::UPDATE, contectModel->getContectById(ClientConfig::contact)});
}

void TopContectClickCommand::execute() {
    if (const auto& contact = event().vo; contact && contact->id == TopContactVO::MESSENGER)
        System::current().openInBrowser(contact->url);
}

} // namespace velquo
