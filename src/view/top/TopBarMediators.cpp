/*
 * Connects the top buttons and the tab strip to the bus: requests raised by the views go out, and
 * layout and tab updates come in as calls on the view.
 */
#include "view/top/TopBarMediators.h"

#include "configs/layout/LayoutEvents.h"
#include "paint/PaintEvents.h"
#include "view/top/TopBarEvents.h"

namespace velquo {

void TopButtonViewMediator::onRegister() {
    forwardToBus({VqUILayoutToCmdEvent::LAYOUT_UPDATE, PaintEvent::PAINT_OPEN_OR_CLOSE, TopButtonEvent::EXIT});
    addContextListener(VqUILayoutToViewEvent::LAYOUT_UPDATE, [this] {
        // Only the release is handled here; the button's own tap handler sets the selected state
        // after a tap.
        if (!VqUIRightViewLayout::isShown())
            view().closeMessageBtn();
    });
}

void TopTabMediator::onRegister() {
    forwardToBus(TopTabToUICmdEvent::CLICK_TAB_ITEM);
    addContextListener(TopTabUpdateToViewEvent::UPDATE,
                       [this](TopTabUpdateToViewEvent& event) { view().updateTab(event.tags); });
    addContextListener(TopTabSelectedToViewEvent::SELECTED,
                       [this](TopTabSelectedToViewEvent& event) { view().selectedTab(event.topTabType); });
}

} // namespace velquo
