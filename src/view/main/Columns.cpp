/*
 * Fills the side columns of the main area and moves them when the layout changes. Each column
 * decides for itself which layout codes make it slide; with the others it jumps straight to its
 * region.
 */
#include "view/main/Columns.h"

#include "chat/view/VqChatView.h"
#include "configs/layout/LayoutEvents.h"
#include "view/main/Dividers.h"
#include "view/mview/VqListUserCanvas.h"
#include "view/mview/VqShowLeftButton.h"
#include "view/mview/VqUserCanvas.h"

namespace velquo {

void LeftView::createChildren() {
    addChild(make<VqLineLeft>())->setX(uiWidth() - VqUILeftViewLayout::lineWidth);
    addChild(make<VqShowLeftButton>())->addEventListener(PointerEvent::CLICK, this, &LeftView::requestUserList);
    addChild(make<VqUserCanvas>());
}

void LeftView::onUpdateLayout(LayoutCode layout) {
    if (layout == LayoutCode::FULL_SCREEN_SHOW)
        slideToRegion();
    else
        jumpToRegion();
}

void LeftView::requestUserList() {
    // The button moves nothing itself: it sends a request, and the list appears once the layout
    // notice comes back and the main area slides.
    dispatchEvent(VqUILayoutToCmdEvent{VqUILayoutToCmdEvent::LAYOUT_UPDATE, LayoutCode::ULIST_HIDE_SHOW});
}

void RightView::createChildren() {
    addChild(make<VqChatView>());
}

void RightView::onUpdateLayout(LayoutCode layout) {
    // Takes the new size before the move, whichever way the column then travels.
    takeRegionSize();
    if (layout == LayoutCode::RIGHT_HIDE_SHOW || layout == LayoutCode::FULL_SCREEN_SHOW)
        slideToRegion();
    else
        jumpToRegion();
}

void UlistView::createChildren() {
    addChild(make<VqLineLeft>())->setX(uiWidth() - VqUIUlistLayout::lineWidth);
    addChild(make<VqListUserCanvas>());
}

} // namespace velquo
