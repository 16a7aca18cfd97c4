#pragma once

#include "chat/view/toolbar/ChatTypeViews.h"
#include "service/constants/ChatConstants.h"

namespace velquo {

class VqRadioButton;

/// The row above the chat input: the emotion toggle, the chat type, the only-teacher toggle and two quick smileys.
/// It raises its taps as `ChatToolBarViewEvent`s.
class ChatToolBarView : public VqSprite {
public:
    // The picks of the chat-type pop-up.
    Callback<> onChatNormal;
    Callback<> onRedBalloon;
    Callback<> onBlueBalloon;
    Callback<> onCallMuXiaohe;

    /// The normal type lets the user chat, the mark type does not, and the others change nothing.
    void updateChatType(ChatContentType type);
    /// Leaves the chat-type button and the only-teacher toggle usable.
    void setCanChat(bool canChat);
    void updateMagicBtn(bool enabled);
    void updateBallBtn(bool enabled);
    void deselectSmileButton();

protected:
    void createChildren() override;

private:
    void onSmileyTapped();
    void onOnlyTeacherTapped();
    void onChatTypePicked(ChatTypeChoice choice);
    /// Raises a request that sends, unless the classroom is out of reach.
    Callback<> sending(EventType type);

    std::shared_ptr<VqRadioButton> smileyToggle_;
    std::shared_ptr<VqChatTypeBtnView> typeButton_;
    std::shared_ptr<VqRadioButton> onlyTeacherToggle_;
    std::shared_ptr<VqButton> flowerButton_;
    std::shared_ptr<VqButton> laughButton_;
    std::shared_ptr<VqChatTypePopupView> typePopup_;
};

} // namespace velquo
