/*
 * Builds the row of buttons with the pop-up above it and turns taps into events or pick callbacks.
 * A tap on typeButton_ passes its shown choice to typePopup_, and the pick comes back through
 * onChatTypePicked, which updates the button and then runs one of the four callbacks. The emotion
 * panel is reached through VqViewManager::chatView, a weak pointer, so each use first checks that
 * the chat panel still exists.
 */
#include "chat/view/toolbar/ChatToolBarView.h"

#include "app/VqViewManager.h"
#include "app/utils/DisplayUtils.h"
#include "chat/events/ChatToolBarViewEvent.h"
#include "chat/view/VqChatView.h"
#include "chat/view/chooser/VqChatEmotionSelectView.h"
#include "configs/layout/RegionLayouts.h"
#include "ui/VqBoxes.h"
#include "ui/VqButton.h"
#include "view/main/ClassroomTapEvent.h"

namespace velquo {

void ChatToolBarView::createChildren() {
    // Made before typeButton_, whose callback stores the raw pointer to it.
    typePopup_ = make<VqChatTypePopupView>();
    typePopup_->onChatTypeFunc = {this, &ChatToolBarView::onChatTypePicked};

    smileyToggle_ =
        VqRadioButton::create("c_4_1", "c_4_2", "c_4_3", nullptr, 0, 0, {this, &ChatToolBarView::onSmileyTapped});
    typeButton_ = make<VqChatTypeBtnView>(Callback<ChatTypeChoice>{typePopup_.get(), &VqChatTypePopupView::show});
    onlyTeacherToggle_ =
        VqRadioButton::create("c_6_2", "c_6_1", {}, nullptr, 0, 0, {this, &ChatToolBarView::onOnlyTeacherTapped});
    flowerButton_ =
        VqButton::create("c_7_1", "c_7_1", "c_7_3", nullptr, 0, 0, sending(ChatToolBarViewEvent::CLICK_ROST_BTN));
    laughButton_ =
        VqButton::create("c_8_1", "c_8_1", "c_8_3", nullptr, 0, 0, sending(ChatToolBarViewEvent::CLICK_LAUGH_BTN));
    addChild(make<VqHBox>())
        ->addElements({smileyToggle_, typeButton_, onlyTeacherToggle_, flowerButton_, laughButton_});

    // A y of minus its own height puts the pop-up's lower edge on the row's top: with a height of
    // 120 it spans -120 to 0.
    addChild(typePopup_)->moveto(typeButton_->x(), -typePopup_->uiHeight());
    setSize(VqUIRightViewLayout::width, flowerButton_->uiHeight());
}

void ChatToolBarView::updateChatType(ChatContentType type) {
    if (type == ChatContentType::CHAT_TYPE_NORMAL || type == ChatContentType::CHAT_TYPE_BIAO_ZHU)
        setCanChat(type == ChatContentType::CHAT_TYPE_NORMAL);
}

void ChatToolBarView::setCanChat(bool canChat) {
    // The toggle's enabled state serves as the record of the permission, so a repeated value ends
    // here and leaves panel and colours alone.
    if (canChat == smileyToggle_->enabled())
        return;
    // First, since a disabled toggle can no longer be deselected.
    if (const auto panel = VqViewManager::chatView.lock(); panel && !canChat)
        panel->emotionSelectView()->hide();
    smileyToggle_->setEnabled(canChat);
    for (const auto& button : {flowerButton_, laughButton_}) {
        button->setEnabled(canChat);
        if (canChat)
            ColorUtil::recover(*button);
        else
            ColorUtil::discoloration(*button);
    }
}

void ChatToolBarView::updateMagicBtn(bool enabled) {
    if (const auto panel = VqViewManager::chatView.lock())
        panel->emotionSelectView()->btnMagicEnabled(enabled);
}

// Button and pop-up each have their own set of buttons, so both are told. On disabling, the normal
// type is shown whatever was picked before, without a pick callback.
void ChatToolBarView::updateBallBtn(bool enabled) {
    typeButton_->setEnabledBalloon(enabled);
    typePopup_->setEnabledBalloon(enabled);
    if (!enabled)
        typeButton_->showChoice(ChatTypeChoice::NORMAL);
}

void ChatToolBarView::deselectSmileButton() {
    smileyToggle_->setSelected(false);
}

void ChatToolBarView::onSmileyTapped() {
    // The toggle is flipped here by hand. The event carries true in both directions, not the new
    // state.
    smileyToggle_->setSelected(!smileyToggle_->selected());
    dispatchEvent(ChatToolBarViewEvent{ChatToolBarViewEvent::CLICK_SMILEY_BTN, true});
}

void ChatToolBarView::onOnlyTeacherTapped() {
    onlyTeacherToggle_->setSelected(!onlyTeacherToggle_->selected());
    // Read after the flip, so a tap on a deselected toggle sends true.
    dispatchEvent(ChatToolBarViewEvent{ChatToolBarViewEvent::CLICK_SEARCH_BTN, onlyTeacherToggle_->selected()});
}

void ChatToolBarView::onChatTypePicked(ChatTypeChoice choice) {
    typeButton_->showChoice(choice);
    switch (choice) {
    case ChatTypeChoice::NORMAL: onChatNormal(); break;
    case ChatTypeChoice::RED_BALLOON: onRedBalloon(); break;
    case ChatTypeChoice::BLUE_BALLOON: onBlueBalloon(); break;
    case ChatTypeChoice::ASSISTANT: onCallMuXiaohe(); break;
    }
}

// The classroom is checked at each tap, not when the callback is made.
Callback<> ChatToolBarView::sending(EventType type) {
    return {this, [this, type] {
                if (classroomAnswers(*this))
                    dispatchEvent(ChatToolBarViewEvent{type});
            }};
}

} // namespace velquo
