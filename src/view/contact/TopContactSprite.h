#pragma once

#include "platform/wiring/Mediator.h"
#include "ui/VqSprite.h"
#include "view/contact/TopContactEvent.h"

namespace velquo {

/// The place of a service contact in the top bar. The pad shows none.
class TopContactSprite : public VqSprite {
public:
    void setData(const std::optional<TopContactVO>& /*contact*/) {}
};

/// Gives the contact view its contact and passes on a tap.
class TopContactMediator : public Mediator<TopContactSprite> {
protected:
    void onRegister() override {
        forwardToBus(TopContactEvent::CLICK);
        addContextListener(TopContactEvent::UPDATE, [this](TopContactEvent& event) { view().setData(event.vo); });
    }
};

} // namespace velquo
