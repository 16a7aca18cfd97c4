/*
 * Carries a chat message out to the server and onto the screen. Submitted text becomes a ChatVO
 * signed with the user's own id and nickname, which is added to the chat model and then dispatched
 * for sending. A message to be shown either plays as a magic animation or joins the output list,
 * and the two balloon types do both.
 */
#include "chat/commands/ChatMessageCommands.h"

#include "app/log/Logger.h"
#include "chat/model/IChatModel.h"
#include "platform/time/Clock.h"

namespace velquo {

void ChatInputPanelSubmitCommand::execute() {
    Logger::log(
        concat("ChatInputPanelSubmitCommand : ", codeOf(event().chatType), " ", Logger::quote(event().chatText)));
    // With no user of one's own there is no id to sign with, so the text is logged but neither
    // stored nor sent.
    const auto self = userModel->userself();
    if (!self)
        return;

    // toUserId is not set and stays 0, so the message goes to the whole room.
    ChatVO message;
    message.content = event().chatText;
    message.contentType = event().chatType;
    message.timeStamp = static_cast<double>(Clock::now().toMSecsSinceEpoch());
    message.userId = self->userId();
    message.nickName = self->uservo()->nickName;
    chatModel->addChatData(message);
    dispatch(PackChatToServerEvent{PackChatToServerEvent::TO_SERVER_SEND_CHAT, message});
}

void ChatOutMessageCommand::execute() {
    using enum ChatContentType;
    const ChatVO& message = event().chatVo;
    // Returns before addToList(), so a magic message leaves no line in the list.
    if (message.contentType == CHAT_TYPE_MAGIC) {
        dispatch(AnimationViewEvent{AnimationViewEvent::PLAY_MAGICSMILEY, message});
        return;
    }
    addToList(message);
    if (message.contentType == CHAT_TYPE_RED_BLOONS || message.contentType == CHAT_TYPE_BLUE_BLOONS)
        dispatch(AnimationViewEvent{AnimationViewEvent::SHOW_CHAT_BALL, message});
}

void ChatOutMessageCommand::addToList(const ChatVO& message) const {
    // A sender the model does not find gives null, and the role then comes from the message
    // itself.
    const auto sender = userModel->getUser(message.userId);
    dispatch(ChatOutPanelEvent{ChatOutPanelEvent::RECEIVE,
                               {.content = message.content,
                                .contentType = message.contentType,
                                .nickName = message.nickName,
                                .userId = message.userId,
                                .timeStamp = message.timeStamp,
                                .roldId = sender ? sender->uservo()->role : message.roldId,
                                .isMyself = userModel->isSelf(message.userId)}});
}

} // namespace velquo
