/*
 * Lays out the user list panel and registers it in `VqViewManager`. `update` goes straight to the
 * grid, so the children must have been created first.
 */
#include "view/mview/VqListUserCanvas.h"

#include "app/VqViewManager.h"
#include "app/config/LanguageUtil.h"
#include "configs/layout/VqUILayoutManager.h"
#include "ui/VqLabel.h"

namespace velquo {

void VqListUserCanvas::createChildren() {
    constexpr auto& layout = VqUILayoutManager::ulistView;
    const auto title = VqLabel::create(LanguageUtil::getText(608), 0, 0, this, layout.getLeftSpace(), 0,
                                       layout.getTitleNameFontSize(), 0x666666, TextAlign::LEFT);
    title->suitText();
    // Centred in the strip above the grid, which takes the fitted height: a strip of 40 and a
    // title of 16 give y 12.
    title->setY((layout.getFisrtY() - title->uiHeight()) / 2.0);
    title->setMouseEnabled(false);

    grid_ = addChild(make<VqUserGroupView>());
    grid_->setY(layout.getFisrtY());
    VqViewManager::listUserView = shared(this);
}

} // namespace velquo
