/*
 * Connects the widgets of the chat panel to the event system through hidden views. Calls from the
 * mediators go straight down to the matching widget, while the widgets' callbacks are turned into
 * events that the adapter dispatches. The callbacks are installed in `createChildren`, so a
 * widget's input goes nowhere through an adapter before that has run.
 */
#include "chat/pad/ChatAdapters.h"

#include "app/VqViewManager.h"
#include "chat/events/ChatInputEvents.h"
#include "chat/events/SmileyPanelEvents.h"
#include "chat/view/VqChatInputView.h"
#include "chat/view/chooser/VqChatEmotionSelectView.h"
#include "chat/view/list/VqChatOutputView.h"
#include "chat/view/toolbar/ChatToolBarView.h"

namespace velquo {

// Takes the panel that is current at construction and shares its ownership; a panel put in its
// place later is not picked up.
ChatAdapter::ChatAdapter() : panel_(VqViewManager::chatView) {}

void ChatOutputPanel::createChildren() {
    // Starts a chain: this child creates the adapters of the input and the chat type in turn.
    addChild(make<ChatInputView>());
}

void ChatOutputPanel::onReceiveChatMessage(const ChatShowVO& record) {
    panel().chatOutView()->addItem(record);
}

void ChatOutputPanel::upDataTeacher(bool onlyTeacher) {
    panel().chatOutView()->setIsOnlyTeacher(onlyTeacher);
}

void ChatOutputPanel::clear() {
    panel().chatOutView()->clear();
}

void ChatInputView::createChildren() {
    addChild(make<ChatInputPanel>());
    addChild(make<ChatTypeTabSp>());
}

void ChatInputPanel::createChildren() {
    const auto submit = [this](ChatContentType type, const QString& text) {
        // Dispatched on the adapter itself; `ChatInputPanelMediator` forwards it to the bus.
        dispatchEvent(ChatInputPanelEvent{ChatInputPanelEvent::SUBMIT, type, text});
    };
    panel().chatInputView()->onSubmitFunc = {this, submit};
}

void ChatInputPanel::updataChatType(ChatContentType type) {
    panel().chatInputView()->updataChatType(type);
}

void ChatInputPanel::setSmiley(const SmileyVO& smiley) {
    panel().chatInputView()->addSmiley(smiley);
}

void ChatInputPanel::delSmiley() {
    panel().chatInputView()->delSmiley();
}

void ChatTypeTabSp::createChildren() {
    // Builds one callback for each chat type. The inner lambda copies `type`, since the parameter
    // is gone by the time the button is tapped.
    const auto picking = [this](ChatContentType type) {
        return Callback<>{this, [this, type] { dispatchEvent(ChatTabEvent{ChatTabEvent::CLICK_TAB_ITEM, type}); }};
    };
    ChatToolBarView& toolBar = *panel().chatToolBarView();
    toolBar.onChatNormal = picking(ChatContentType::CHAT_TYPE_NORMAL);
    toolBar.onRedBalloon = picking(ChatContentType::CHAT_TYPE_RED_BLOONS);
    toolBar.onBlueBalloon = picking(ChatContentType::CHAT_TYPE_BLUE_BLOONS);
    // Goes the same way as the other picks, but `ChatPermissions::granted` lets this type through
    // even when the chat is closed.
    toolBar.onCallMuXiaohe = picking(ChatContentType::CHAT_TYPE_AT_VELQUO);
}

void SmileyPanel::createChildren() {
    const auto pick = [this](const SmileyVO& smiley) {
        dispatchEvent(SmileyPanelEvent{SmileyPanelEvent::ITEM_CLICK, smiley});
    };
    // The event carries an empty `SmileyVO`, as deleting needs no smiley; its type says it all.
    const auto erase = [this] { dispatchEvent(SmileyPanelEvent{SmileyPanelEvent::ITEM_DEL_CLICK}); };
    panel().emotionSelectView()->setSmileItemClickFunc({this, pick});
    panel().emotionSelectView()->setDelButtoItemClickFunc({this, erase});
}

void MagicSmileyPanel::createChildren() {
    const auto pick = [this](const SmileyVO& smiley) {
        dispatchEvent(MagicSmileyPanelEvent{MagicSmileyPanelEvent::ITEM_CLICK, smiley});
    };
    // Shares the chooser with `SmileyPanel` but raises a different event class, so listeners can
    // tell a magic pick from a smiley pick.
    panel().emotionSelectView()->setMagicItemClickFunc({this, pick});
}

} // namespace velquo
