#pragma once

#include "platform/wiring/Command.h"

#include <QStringList>

#include <cstdlib>

namespace velquo {

class IWebModel;

/// Waits for the launch arguments, then joins the class that they name or opens the portal.
class VqLoadCompletedCommand : public Command<> {
public:
    void execute() override;

private:
    void onInvoked(const QStringList& arguments);
};

/// Loads the portal page in a new web view. Without a portal the client has nothing left to show, and exits.
class OpenPortalCommand : public Command<> {
public:
    explicit OpenPortalCommand(int statusWithoutPortal = EXIT_FAILURE) : statusWithoutPortal_(statusWithoutPortal) {}

    void execute() override;

private:
    Inject<IWebModel> webModel{this};
    int statusWithoutPortal_;
};

} // namespace velquo
