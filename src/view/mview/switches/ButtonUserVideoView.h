/*
 * Declares the camera switch, which adds only its own look, event and slide timing to the shared
 * sliding behaviour.
 */
#pragma once

#include "view/mview/switches/SlideSwitch.h"

namespace velquo {

/// The own card's camera switch.
class ButtonUserVideoView : public SlideSwitch {
public:
    static constexpr EventType STATUS_CHANGED{"videoStatusChanged"};

    ButtonUserVideoView() : SlideSwitch(STATUS_CHANGED, 500ms, 25ms) {}

private:
    void createChildren() override;
    void showSettled() override;
};

} // namespace velquo
