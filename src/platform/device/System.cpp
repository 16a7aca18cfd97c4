/*
 * Systems form a stack linked by previous_: a new one becomes current, and its end brings back the
 * one before, so they must end in reverse order. Launch arguments and their listener may come in
 * either order; each posts a delivery, which does nothing until both are there.
 */
#include "platform/device/System.h"

#include "platform/base/Log.h"
#include "platform/events/EventLoop.h"
#include "platform/net/Address.h"

namespace velquo {
namespace {

System* currentSystem = nullptr;

} // namespace

System& System::current() {
    // The constructor of the static object sets currentSystem, so the pointer is valid below.
    if (!currentSystem)
        static System inert;
    return *currentSystem;
}

System::System() : previous_(std::exchange(currentSystem, this)) {}

System::~System() {
    currentSystem = previous_;
}

void System::awaitInvocation(Callback<const QStringList&> listener) {
    invocationListener_ = std::move(listener);
    post({this, &System::deliverInvocation});
}

void System::invoke(QStringList arguments) {
    arguments_ = std::move(arguments);
    post({this, &System::deliverInvocation});
}

void System::deliverInvocation() {
    // Both are taken out before the listener's code runs, so a second posted delivery finds
    // nothing.
    if (arguments_ && invocationListener_)
        std::exchange(invocationListener_, {})(*std::exchange(arguments_, std::nullopt));
}

void System::watchDeactivation(Callback<> listener) {
    deactivationListener_ = std::move(listener);
}

void System::deactivate() {
    deactivationListener_();
}

bool System::openInBrowser(const QString& address, std::initializer_list<QStringView> schemes) {
    const auto url = checkedAddress(address, schemes);
    if (url)
        browse(*url);
    else
        writeLog("Not opened, since it has no host or the wrong scheme: " + address);
    return url.has_value();
}

} // namespace velquo
