/*
 * Sends named calls to the host page through one helper, which checks that there is a page first.
 */
#include "app/utils/ExternalInterfaceUtils.h"

#include "app/log/Logger.h"
#include "platform/device/System.h"

namespace velquo {
namespace {

void callHostPage(const QString& function) {
    if (System::current().hasHostPage())
        System::current().callHostPage(function);
}

} // namespace

void ExternalInterfaceUtils::closeZT4PC() {
    // Logged before the check, so a skipped call leaves a trace too.
    Logger::log(concat("[ExternalInterfaceUtils] call JS close zt4pc ", System::current().hasHostPage()));
    callHostPage("closeZT4PC");
}

void ExternalInterfaceUtils::reLoad() {
    callHostPage("reLoad");
}

} // namespace velquo
