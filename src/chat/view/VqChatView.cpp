/*
 * Assembles the chat column from its background, input line, message list, tool bar and emotion
 * chooser, and then registers itself with VqViewManager.
 */
#include "chat/view/VqChatView.h"

#include "app/VqViewManager.h"
#include "chat/view/VqChatInputView.h"
#include "chat/view/chooser/VqChatEmotionSelectView.h"
#include "chat/view/list/VqChatOutputView.h"
#include "chat/view/toolbar/ChatToolBarView.h"
#include "configs/layout/VqUILayoutManager.h"
#include "ui/VqImage.h"

namespace velquo {

void VqChatView::createChildren() {
    const auto& layout = VqUILayoutManager::chatView;
    setSize(VqUIRightViewLayout::width, VqUICenterViewLayout::height);
    VqImage::create("c_1_1", this, layout.getBgImgX())->setUiHeight(uiHeight());

    input_ = addChild(make<VqChatInputView>());
    input_->setPosition(layout.getInputImgXY());
    list_ = addChild(make<VqChatOutputView>());
    toolBar_ = addChild(make<ChatToolBarView>());
    toolBar_->setY(layout.getToolBarY());
    chooser_ = addChild(make<VqChatEmotionSelectView>());
    // Places the chooser outside the column, ending one pixel left of it, with both bottoms level.
    chooser_->moveto(-chooser_->uiWidth() - 1, uiHeight() - chooser_->uiHeight());

    // Registration comes last, so that whoever finds the view there also finds its parts made.
    VqViewManager::chatView = shared(this);
}

} // namespace velquo
