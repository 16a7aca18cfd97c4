/*
 * Assembles the top bar from its divider, tabs, status and buttons, and makes itself reachable
 * through VqViewManager.
 */
#include "view/top/TopView.h"

#include "app/VqViewManager.h"
#include "view/main/Dividers.h"
#include "view/top/TopButtonView.h"
#include "view/top/status/VqTopStatusView.h"
#include "view/top/tabs/TopTab.h"

namespace velquo {

void TopView::createChildren() {
    setMouseEnabled(false);
    addChild(make<VqLineTop>())->setY(uiHeight() - VqUITopViewLayout::lineThickness);
    addChild(make<TopTab>());
    topStatus_ = addChild(make<VqTopStatusView>());
    addChild(make<TopButtonView>());
    VqViewManager::topView = shared(this);
}

void TopView::onUpdateLayout(LayoutCode layout) {
    // Only entering this layout is animated; for any other code the bar takes its place at once.
    if (layout == LayoutCode::FULL_SCREEN_SHOW)
        slideToRegion();
    else
        jumpToRegion();
}

} // namespace velquo
