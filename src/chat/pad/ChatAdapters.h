#pragma once

#include "chat/view/VqChatView.h"
#include "service/constants/ChatConstants.h"

namespace velquo {

struct ChatShowVO;
struct SmileyVO;

/// The base of the hidden views that stand for parts of the chat panel on the bus. The panel must exist before them.
class ChatAdapter : public VqSprite {
public:
    ChatAdapter();

protected:
    VqChatView& panel() const { return *panel_; }

private:
    std::shared_ptr<VqChatView> panel_;
};

/// Stands for the message list, and holds the adapters of the input.
class ChatOutputPanel : public ChatAdapter {
public:
    void onReceiveChatMessage(const ChatShowVO& record);
    void upDataTeacher(bool onlyTeacher);
    void clear();

protected:
    void createChildren() override;
};

/// Holds the adapters of the chat input and of the chat type.
class ChatInputView : public VqSprite {
protected:
    void createChildren() override;
};

/// Stands for the chat input, and raises what it submits.
class ChatInputPanel : public ChatAdapter {
public:
    void updataChatType(ChatContentType type);
    void setSmiley(const SmileyVO& smiley);
    void delSmiley();

protected:
    void createChildren() override;
};

/// Raises the picks of the chat-type pop-up.
class ChatTypeTabSp : public ChatAdapter {
protected:
    void createChildren() override;
};

/// Raises the picks and the delete key of the chooser's smiley tab.
class SmileyPanel : public ChatAdapter {
protected:
    void createChildren() override;
};

/// Raises the picks of the chooser's magic tab.
class MagicSmileyPanel : public ChatAdapter {
protected:
    void createChildren() override;
};

} // namespace velquo
