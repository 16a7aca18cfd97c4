/*
 * Shares one set of four buttons, one per choice, between two views that use it in opposite ways:
 * the tool bar's button shows just the present choice, and the pop-up lists the other three. A
 * button's place in the array is its choice's enum value, so CHOICES must keep the enum's order.
 */
#include "chat/view/toolbar/ChatTypeViews.h"

#include "configs/layout/VqUILayoutManager.h"
#include "ui/VqButton.h"
#include "ui/VqImage.h"

namespace velquo {

void ChatTypeButtons::create(Container& parent, const std::array<Skins, CHOICES.size()>& skins,
                             const Callback<ChatTypeChoice>& onClick) {
    for (std::size_t index = 0; index < CHOICES.size(); ++index) {
        const auto& [enabled, disabled] = skins[index];
        // The lambda copies onClick and index, since it outlives both the loop and the caller's
        // argument.
        buttons_[index] =
            VqButton::create(enabled, enabled, disabled, &parent, 0, 0, [onClick, index] { onClick(CHOICES[index]); });
    }
}

void ChatTypeButtons::setEnabledBalloon(bool enabled) const {
    (*this)[ChatTypeChoice::RED_BALLOON].setEnabled(enabled);
    (*this)[ChatTypeChoice::BLUE_BALLOON].setEnabled(enabled);
}

void VqChatTypeBtnView::createChildren() {
    buttons_.create(*this, {{{"c_5_1", "c_5_3"}, {"c_9_1", "c_9_3"}, {"c_10_1", "c_10_3"}, {"c_11_1", "c_11_1"}}},
                    onClick_);
    // The normal button gives the size for whichever choice is shown.
    setSize(buttons_[ChatTypeChoice::NORMAL].uiWidth(), buttons_[ChatTypeChoice::NORMAL].uiHeight());
    showChoice(ChatTypeChoice::NORMAL);
}

void VqChatTypeBtnView::showChoice(ChatTypeChoice shown) {
    for (const ChatTypeChoice choice : ChatTypeButtons::CHOICES)
        buttons_[choice].setVisible(choice == shown);
}

void VqChatTypePopupView::createChildren() {
    const auto ground = VqImage::create("c_z_1_1", this);
    setSize(ground->uiWidth(), ground->uiHeight());
    buttons_.create(*this, {{{"c_z_1_4", "c_5_3"}, {"c_z_1_2", "c_9_3"}, {"c_z_1_3", "c_10_3"}, {"c_z_1_5", ""}}},
                    {this, &VqChatTypePopupView::onPicked});
}

void VqChatTypePopupView::show(ChatTypeChoice present) {
    if (visible()) {
        hide();
        return;
    }
    // Hidden choices leave no gap. With an offset of 2, heights of 30 and the red balloon present,
    // the others stand at 2, 32 and 62.
    int y = VqUILayoutManager::chatView.getChatToolBarPopupItemOffsetY();
    for (const ChatTypeChoice choice : ChatTypeButtons::CHOICES) {
        VqButton& button = buttons_[choice];
        button.setVisible(choice != present);
        if (button.visible()) {
            button.setPosition((uiWidth() - button.uiWidth()) / 2.0, y);
            y += button.uiHeight();
        }
    }
    open();
}

void VqChatTypePopupView::onPicked(ChatTypeChoice choice) {
    onChatTypeFunc(choice);
    hide();
}

} // namespace velquo
