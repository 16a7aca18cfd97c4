/*
 * Holds the centre and its columns, and hands each layout change to them before moving itself.
 */
#include "view/main/MainCenterView.h"

#include "view/centre/CenterView.h"
#include "view/left/LeftGroupView.h"
#include "view/main/Columns.h"
#include "view/mview/VqVlistView.h"

namespace velquo {

void MainCenterView::createChildren() {
    // Later children lie above earlier ones, so the columns cover the centre where they overlap.
    centre_ = addChild(make<CenterView>());
    mainRoomColumn_ = addChild(make<LeftView>());
    groupColumn_ = addChild(make<LeftGroupView>());
    chatColumn_ = addChild(make<RightView>());
    addChild(make<UlistView>());
    addChild(make<VqVlistView>());

    mainRoomColumn_->setVisible(false);
    groupColumn_->setVisible(false);
}

void MainCenterView::setShowMainRoom(bool inMainRoom) {
    mainRoomColumn_->setVisible(inMainRoom);
    groupColumn_->setVisible(!inMainRoom);
    // The group's tiles are dropped only on the way back to the main room.
    if (inMainRoom)
        groupColumn_->goBackMainRoom();
}

void MainCenterView::onUpdateLayout(LayoutCode layout) {
    mainRoomColumn_->onUpdateLayout(layout);
    // The group column is slid from here, and for full screen alone; other layouts leave it in
    // place.
    if (layout == LayoutCode::FULL_SCREEN_SHOW)
        slideTo(*groupColumn_, VqUILeftViewLayout::rect().topLeft());
    centre_->onUpdateLayout(layout);
    chatColumn_->onUpdateLayout(layout);

    if (layout == LayoutCode::ULIST_HIDE_SHOW)
        slideToRegion();
    else
        jumpToRegion();
}

} // namespace velquo
