#pragma once

#include "platform/wiring/Command.h"
#include "view/contact/TopContactEvent.h"

namespace velquo {

class IContectModel;

/// Announces the contact that the configuration names, or that there is none.
class TopContectUpdateCommand : public Command<> {
public:
    void execute() override;

protected:
    Inject<IContectModel> contectModel{this};
};

/// Opens the messenger contact in the browser.
class TopContectClickCommand : public Command<TopContactEvent> {
public:
    void execute() override;
};

} // namespace velquo
