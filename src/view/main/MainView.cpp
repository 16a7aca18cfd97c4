/*
 * Stacks the main area, the top bar, and then the layers for animations, popups and alerts, and
 * passes each layout change to the first two. The two full-screen buttons are children of this
 * view, share one spot and take turns at being visible.
 */
#include "view/main/MainView.h"

#include "configs/layout/LayoutEvents.h"
#include "tools/animation/AnimationView.h"
#include "ui/VqButton.h"
#include "view/alert/AlertView.h"
#include "view/main/MainCenterView.h"
#include "view/popup/PopupView.h"
#include "view/top/TopView.h"

namespace velquo {

void MainView::createChildren() {
    // The top bar's chat button looks for the chat panel, so the main area comes first.
    mainCenterView_ = addChild(make<MainCenterView>());
    topView_ = addChild(make<TopView>());
    addChild(make<AnimationView>());
    addChild(make<PopupView>())->setSize(DeviceInfo::stageWidth, DeviceInfo::stageHeight);
    addChild(make<AlertView>());

    // These belong to the top bar's corner, but must stay when the bar slides away.
    openFullScreen_ = VqButton::create("fullopen1", "fullopen2", {}, this, 0, 0, {this, &MainView::toggleFullScreen});
    closeFullScreen_ =
        VqButton::create("fullclose1", "fullclose2", {}, this, 0, 0, {this, &MainView::toggleFullScreen});
    closeFullScreen_->setVisible(false);

    // Both buttons are centred on one point, so swapping them causes no jump even if their sizes
    // differ. With a bar 1000 wide and a full-screen cell of 60, the middle is at x 970, and a
    // button 40 wide starts at 950.
    const int middleX = VqUITopViewLayout::width - VqUITopViewLayout::getFullScreenWh().width() / 2;
    const int middleY = VqUITopViewLayout::height - VqUILayoutManager::topBtnView.getTopScaleBtnSpaceY() -
                        openFullScreen_->uiHeight() / 2;
    for (const auto& button : {openFullScreen_, closeFullScreen_})
        button->setPosition(QPoint(middleX - button->uiWidth() / 2, middleY - button->uiHeight() / 2));
}

void MainView::onUpdateLayout(LayoutCode layout) {
    topView_->onUpdateLayout(layout);
    mainCenterView_->onUpdateLayout(layout);
}

void MainView::toggleFullScreen() {
    // The order matters: the second line reads what the first has just set, so exactly one button
    // is left showing.
    closeFullScreen_->setVisible(openFullScreen_->visible());
    openFullScreen_->setVisible(!closeFullScreen_->visible());
    dispatchEvent(VqUILayoutToCmdEvent{VqUILayoutToCmdEvent::LAYOUT_UPDATE, LayoutCode::FULL_SCREEN_SHOW});
}

} // namespace velquo
