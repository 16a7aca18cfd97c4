#pragma once

#include "chat/commands/ChatProtocolCommands.h"
#include "chat/events/ChatInputEvents.h"
#include "chat/events/ChatOutputEvents.h"

namespace velquo {

/// Builds, stores and sends a message of the own user. What may be sent is decided by the controls that lead here.
class ChatInputPanelSubmitCommand : public Command<ChatInputPanelEvent> {
public:
    void execute() override;

private:
    Inject<IChatModel> chatModel{this};
    Inject<IUserModel> userModel{this};
};

/// Hands a received message on for display.
class ReChatReceive4PadCommand : public ReChatReceiveCommand {
protected:
    void onReceived(const ChatVO& message) override {
        dispatch(ChatOutMessageEvent{ChatOutMessageEvent::ON_CHAT_MESSAGE, message});
    }
};

/// Routes a received message to the list, a balloon or a magic animation.
class ChatOutMessageCommand : public Command<ChatOutMessageEvent> {
public:
    void execute() override;

private:
    void addToList(const ChatVO& message) const;

    Inject<IUserModel> userModel{this};
};

/// Runs when a smiley package has loaded. The server offers no earlier messages, so there is nothing to fetch.
class GetChatLogCommand : public Command<> {
public:
    void execute() override {}
};

} // namespace velquo
