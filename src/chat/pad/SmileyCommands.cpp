/*
 * Links the tool bar, the two smiley choosers and the chat input purely by dispatching events. The
 * toggles open a chooser with a popup event and close it with the panel's own close event, while
 * the close commands reset the button and then hide the popup. Picks become requests to the input.
 */
#include "chat/pad/SmileyCommands.h"

#include "app/VqViewManager.h"
#include "chat/events/ChatInputEvents.h"
#include "chat/view/VqChatView.h"
#include "chat/view/chooser/VqChatEmotionSelectView.h"
#include "view/popup/PopupEvents.h"

namespace velquo {

void ChatToolBarSmileyBtnClickCommand::execute() {
    // A view that is gone counts as a hidden chooser, so the click then asks to open it.
    const auto panel = VqViewManager::chatView.lock();
    if (panel && panel->emotionSelectView()->visible())
        dispatch(SmileyPanelEvent{SmileyPanelEvent::CLOSE});
    else
        dispatch(PopupViewEvent{PopupViewEvent::OPEN_SMILEYPANEL});
}

void ChatToolBarMagicBtnClickCommand::execute() {
    // Here the button's new state decides, not whether the chooser is visible.
    if (event().value)
        dispatch(PopupViewEvent{PopupViewEvent::OPEN_MAGICSMILEYPANEL});
    else
        dispatch(MagicSmileyPanelEvent{MagicSmileyPanelEvent::CLOSE});
}

void SmileyPanelClickCloseCommand::execute() {
    dispatch(ChatToolBarViewEvent{ChatToolBarViewEvent::UPDATA_BTN, ChatToolBarConst::SMILEYID});
    dispatch(PopupViewEvent{PopupViewEvent::CLOSE_SMILEYPANEL});
}

void MagicSmileyPanelClickCloseCommand::execute() {
    dispatch(ChatToolBarViewEvent{ChatToolBarViewEvent::UPDATA_BTN, ChatToolBarConst::MAGICID});
    dispatch(PopupViewEvent{PopupViewEvent::CLOSE_MAGICSMILEYPANEL});
}

void SmileyPanelItemClick::execute() {
    ChatInputPanelEvent request{ChatInputPanelEvent::ADD_SMILEY};
    request.smileyVo = event().value;
    dispatch(request);
}

void SmileyPanelDelItemClickCommand::execute() {
    dispatch(ChatInputPanelEvent{ChatInputPanelEvent::DEL_SMILEY});
}

void MagicSmileyPanelItemClickCommand::execute() {
    // The order matters: the chat code goes out first, then the animation's name. Both carry the
    // same picked smiley.
    submit(ChatContentType::CHAT_TYPE_NORMAL, event().value.iconStr);
    submit(ChatContentType::CHAT_TYPE_MAGIC, event().value.iconUrl);
}

void MagicSmileyPanelItemClickCommand::submit(ChatContentType type, const QString& text) const {
    ChatInputPanelEvent submission{ChatInputPanelEvent::SUBMIT, type, text};
    submission.smileyVo = event().value;
    dispatch(submission);
}

} // namespace velquo
