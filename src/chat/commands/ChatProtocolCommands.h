#pragma once

#include "chat/ChatVO.h"
#include "events/packer/PackChatEvents.h"
#include "service/socket/SendCommand.h"

namespace velquo {

class IChatModel;

/// Sends a message to the whole room. The sender sees it when the server's echo arrives.
class SeChatSendCommand : public SendCommand<PackChatToServerEvent> {
public:
    void execute() override;
};

/// Adds a received message to the history, unless its sender is unknown.
class ReChatReceiveCommand : public Command<PackChatEvent> {
public:
    void execute() override;

protected:
    virtual void onReceived(const ChatVO& /*message*/) {}

private:
    Inject<IChatModel> chatModel{this};
    Inject<IUserModel> userModel{this};
};

} // namespace velquo
