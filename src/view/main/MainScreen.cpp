/*
 * Builds the classroom screen in three layers: the black surround at the back, the hidden
 * adapters, and the main view on top. The main view is created before `initView` runs, which needs
 * it, but is added to `root` last so that it is drawn over the rest.
 */
#include "view/main/MainScreen.h"

#include "app/VqViewManager.h"
#include "chat/pad/ChatAdapters.h"
#include "view/left/CardAdapters.h"
#include "view/left/LeftDownSp.h"
#include "view/main/MainView.h"
#include "view/menu/MenuSprite.h"
#include "view/top/status/TopStatusContainer.h"

namespace velquo {

void VqMainBackView::updateBack(const std::optional<QRectF>& clearArea) {
    graphics().clear();
    if (!clearArea)
        return;
    // Two figures of one fill cancel out where they overlap.
    const QRectF screen({}, DeviceInfo::stageSize());
    graphics().beginFill(0x000000);
    // The crop matters: a part of the clear area beyond the screen would overlap nothing and be
    // painted black. On a stage 1000 wide, an area from 900 to 1100 is cut to end at 1000.
    for (const QRectF& figure : {screen, *clearArea & screen})
        graphics().drawRect(figure.x(), figure.y(), figure.width(), figure.height());
    graphics().endFill();
}

void VQHideView::initView() {
    addChild(make<LeaderSp>());
    addChild(make<LeftDownSp>());
    addChild(make<StudentSp>());
    addChild(make<VideoUserList>());
    addChild(make<ChatOutputPanel>());
    addChild(make<SmileyPanel>());
    addChild(make<MagicSmileyPanel>());
    addChild(make<TopStatusContainer>());
    addChild(make<MenuSprite>());
}

void buildMainScreen(Container& root) {
    const auto backLayer = make<VqMainBackView>();
    const auto mainView = make<MainView>();
    const auto adapters = make<VQHideView>();
    adapters->setVisible(false);
    adapters->initView();

    root.addChild(backLayer);
    root.addChild(adapters);
    root.addChild(mainView);
    VqViewManager::mainBack = backLayer;
}

} // namespace velquo
