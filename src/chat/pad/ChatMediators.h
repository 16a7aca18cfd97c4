#pragma once

#include "chat/pad/ChatAdapters.h"
#include "chat/view/toolbar/ChatToolBarView.h"
#include "platform/wiring/Mediator.h"

namespace velquo {

class IUserModel;

/// Passes messages and server tips to the list. Marks and calls of the assistant reach only their sender's.
class ChatOutputPanelMediator : public Mediator<ChatOutputPanel> {
    void onRegister() override;
    void onMessage(const ChatShowVO& record);
};

/// Connects the chat input, and holds the roles that do not chat at marks and the assistant.
class ChatInputPanelMediator : public Mediator<ChatInputPanel> {
    void onRegister() override;
    void onChatType(ChatContentType type);

    Inject<IUserModel> userModel{this};
};

/// Connects the tool bar, and keeps it disabled for the roles that do not chat.
class ChatToolBarViewMediator : public Mediator<ChatToolBarView> {
    void onRegister() override;

    Inject<IUserModel> userModel{this};
};

/// Passes the picks of a chat type on.
class ChatTypeTabSpMediator : public Mediator<ChatTypeTabSp> {
    void onRegister() override;
};

/// Passes the events of the smiley tab on.
class SmileyPanelMediator : public Mediator<SmileyPanel> {
    void onRegister() override;
};

/// Passes the events of the magic tab on.
class MagicSmileyPanelMediator : public Mediator<MagicSmileyPanel> {
    void onRegister() override;
};

} // namespace velquo
