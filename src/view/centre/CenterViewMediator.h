#pragma once

#include "platform/wiring/Mediator.h"
#include "view/centre/CenterView.h"

namespace velquo {

/// Lets the centre follow the room's tab, and shows the media bar while a media file is open.
class CenterViewMediator : public Mediator<CenterView> {
protected:
    void onRegister() override;
};

} // namespace velquo
