#pragma once

#include "configs/layout/LayoutEvents.h"
#include "platform/wiring/Command.h"

namespace velquo {

/// Applies a layout request to the region layouts and tells the views.
class VqMainUIUpdateCommand : public Command<VqUILayoutToCmdEvent> {
public:
    void execute() override;
};

} // namespace velquo
