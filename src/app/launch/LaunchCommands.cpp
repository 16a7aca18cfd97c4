/*
 * Decides at launch whether the client joins a class directly or shows the portal. The first
 * command waits for the arguments and raises the login event if the first of them is a launch
 * address; otherwise it runs the second, which must create the web view before it can load a page.
 */
#include "app/launch/LaunchCommands.h"

#include "app/launch/IWebModel.h"
#include "app/launch/LaunchAddress.h"
#include "app/launch/PortalPages.h"
#include "app/launch/VqLoginEvent.h"
#include "app/log/Logger.h"
#include "platform/device/System.h"
#include "platform/display/Stage.h"

namespace velquo {

void VqLoadCompletedCommand::execute() {
    System::current().awaitInvocation(strongly(this, &VqLoadCompletedCommand::onInvoked));
}

void VqLoadCompletedCommand::onInvoked(const QStringList& arguments) {
    Logger::log("Arguments: " + withoutToken(arguments.join(u',')));
    // Without arguments this parses an empty text, which is no launch address and so leads to the
    // portal.
    if (const auto parameters = parseLaunchAddress(arguments.value(0)))
        dispatch(VqLoginEvent{VqLoginEvent::LOGIN_COMPLETE, *parameters});
    else
        run<OpenPortalCommand>();
}

void OpenPortalCommand::execute() {
    if (PortalPages::home().isEmpty()) {
        Logger::log("There is no class to show, and the settings name no [portal] site");
        System::current().exit(statusWithoutPortal_);
        return;
    }
    try {
        webModel->init(shared(contextView().stage()));
        webModel->load(PortalPages::pad());
    } catch (const std::runtime_error& error) {
        // A missing web engine ends here with a fixed failure status, unlike a missing site, whose
        // status the constructor sets.
        Logger::error("portal", concat("The portal cannot be opened: ", error.what()));
        System::current().exit(EXIT_FAILURE);
    }
}

} // namespace velquo
