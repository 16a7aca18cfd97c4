/*
 * Translates chat messages between `ChatVO` and the records of the wire. Sending only copies
 * fields and leaves the history alone. Receiving completes the message from the user model, stores
 * it and then hands it to `onReceived`, where a subclass can act on it.
 */
#include "chat/commands/ChatProtocolCommands.h"

#include "app/log/Logger.h"
#include "chat/model/IChatModel.h"
#include "service/parse/JsonParser.h"

namespace velquo {
namespace {

constexpr char LOG_CHANNEL[] = "聊天";

} // namespace

void SeChatSendCommand::execute() {
    const ChatVO& message = event().obj;
    PackChatCmdIn_1 record;
    record.toUserId = message.toUserId;
    record.timeStamp = message.timeStamp;
    record.content = message.content;
    record.contentType = message.contentType;
    record.nickName = message.nickName;
    send(record);
    Logger::log_fc(LOG_CHANNEL, "发送内容" + Logger::quote(JsonParser::toString(record)));
}

void ReChatReceiveCommand::execute() {
    const PackChatCmdOut_1& line = event().obj;
    Logger::log_fc(LOG_CHANNEL, "收到内容" + Logger::quote(JsonParser::toString(line)));
    // Looked up before anything is stored, because the role is taken from the user and not from
    // the line.
    const auto sender = userModel->getUser(line.userId);
    if (!sender) {
        Logger::log_fc(LOG_CHANNEL, concat("Skipped a message of the unknown user ", line.userId));
        return;
    }

    ChatVO message;
    message.roldId = sender->uservo()->role;
    message.isMyself = userModel->isSelf(line.userId);
    // A sender without a profile gets 0 and is not skipped.
    message.sex = sender->userprofile() ? sender->userprofile()->sex : 0;
    message.timeStamp = line.timeStamp;
    message.content = line.content;
    message.contentType = line.contentType;
    message.userId = line.userId;
    message.nickName = line.nickName;
    // Stored first, so whatever `onReceived` sets off already finds the message in the history.
    chatModel->addChatData(message);
    onReceived(message);
}

} // namespace velquo
