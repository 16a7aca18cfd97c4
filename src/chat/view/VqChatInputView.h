#pragma once

#include "service/constants/ChatConstants.h"
#include "ui/VqSprite.h"

namespace velquo {

class RichTextInput;
class VqButton;
class VqImage;
struct SmileyVO;

/// The line in which the user writes a message, with its send button. The marks of the mark button leave here too.
class VqChatInputView : public VqSprite {
public:
    /// Gets the chat type and the markup of each message.
    Callback<ChatContentType, const QString&> onSubmitFunc;

    /// Sends what is written, if anything.
    void onSubmit();

    ChatContentType chatType() const { return chatType_; }
    /// A change of type discards the draft.
    void updataChatType(ChatContentType type);

    void addSmiley(const SmileyVO& smiley);
    void delSmiley();

protected:
    void createChildren() override;

private:
    void submitMark(int number);
    void startDraft();
    void fitToText();

    ChatContentType chatType_ = ChatContentType::CHAT_TYPE_NORMAL;
    int baseHeight_ = 0;
    std::shared_ptr<VqImage> well_;
    std::shared_ptr<VqButton> sendButton_;
    std::shared_ptr<RichTextInput> input_;
};

} // namespace velquo
