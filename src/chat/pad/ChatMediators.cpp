/*
 * Links the chat views to the bus: what the user does is forwarded, and what the commands decide
 * is applied to the view. The permissions in the events cover the chat right and the settings, so
 * the own user's role is checked here in addition. A pick therefore makes a round trip: it is
 * forwarded, a command limits it, and `UPDATA_CHAT_TYPE` brings the result to both the input and
 * the tool bar.
 */
#include "chat/pad/ChatMediators.h"

#include "chat/events/ChatInputEvents.h"
#include "chat/events/ChatOutputEvents.h"
#include "chat/events/ChatToolBarViewEvent.h"
#include "chat/events/SmileyPanelEvents.h"
#include "chat/model/ChatPermissions.h"
#include "session/meeting/MessageEvent.h"
#include "session/user/IUserModel.h"
#include "view/popup/PopupEvents.h"

namespace velquo {
namespace {

using enum ChatContentType;

// False outside a session, when there is no own user. It is asked anew for each event, so a
// changed role counts from the next event on.
bool ownRoleChats(const IUserModel& users) {
    const auto self = users.userself();
    return self && isChattingRole(self->uservo()->role);
}

} // namespace

void ChatOutputPanelMediator::onRegister() {
    addContextListener(ChatOutPanelEvent::RECEIVE, [this](ChatOutPanelEvent& event) { onMessage(event.chatShowVo); });
    addContextListener(MessageEvent::SYSTEM_TIP, [this](MessageEvent& tip) {
        // A tip takes the same path as a message. Its content type is not one of the private ones,
        // so the filter in `onMessage` lets it through.
        onMessage({.content = tip.msg, .contentType = DOWN_TYPE_TIEM, .isMyself = true});
    });
    addContextListener(ChatOutPanelEvent::ONLY_LOOK_TEARCH,
                       [this](ChatOutPanelEvent& event) { view().upDataTeacher(event.isOnlyThearch); });
    addContextListener(ChatOutPanelEvent::CLEAR, [this] { view().clear(); });
}

void ChatOutputPanelMediator::onMessage(const ChatShowVO& record) {
    // Marks and calls of the assistant are shown to their sender alone: another user's
    // `CHAT_TYPE_BIAO_ZHU` is dropped here, while the own one and another user's normal message
    // reach the list.
    const bool isPrivate = record.contentType == CHAT_TYPE_BIAO_ZHU || record.contentType == CHAT_TYPE_AT_VELQUO;
    if (record.isMyself || !isPrivate)
        view().onReceiveChatMessage(record);
}

void ChatInputPanelMediator::onRegister() {
    forwardToBus(ChatInputPanelEvent::SUBMIT);
    addContextListener(ChatInputPanelEvent::UPDATA_CHAT_TYPE,
                       [this](ChatInputPanelEvent& event) { onChatType(event.chatType); });
    addContextListener(ChatInputPanelEvent::ADD_SMILEY,
                       [this](ChatInputPanelEvent& event) { view().setSmiley(event.smileyVo); });
    addContextListener(ChatInputPanelEvent::DEL_SMILEY, [this] { view().delSmiley(); });
}

void ChatInputPanelMediator::onChatType(ChatContentType type) {
    switch (type) {
    case CHAT_TYPE_NORMAL:
    case CHAT_TYPE_RED_BLOONS:
    // A role that does not chat falls back to marks: a request for red balloons gives it
    // `CHAT_TYPE_BIAO_ZHU`.
    case CHAT_TYPE_BLUE_BLOONS: view().updataChatType(ownRoleChats(*userModel) ? type : CHAT_TYPE_BIAO_ZHU); break;
    case CHAT_TYPE_BIAO_ZHU:
    // Open to every role, so no role check is made.
    case CHAT_TYPE_AT_VELQUO: view().updataChatType(type); break;
    // Content types that cannot be typed, such as that of a system tip, leave the input as it was.
    default: break;
    }
}

void ChatToolBarViewMediator::onRegister() {
    using ToolBarEvent = ChatToolBarViewEvent;
    // Only the clicks listed here are passed on to the bus, so a new button's event must be added
    // to reach a command.
    forwardToBus({ToolBarEvent::CLICK_SMILEY_BTN, ToolBarEvent::CLICK_MAGIC_BTN, ToolBarEvent::CLICK_LAUGH_BTN,
                  ToolBarEvent::CLICK_ROST_BTN, ToolBarEvent::CLICK_SEARCH_BTN, ToolBarEvent::CLICK_SAVE});

    addContextListener(ChatInputPanelEvent::UPDATA_CHAT_TYPE, [this](ChatInputPanelEvent& event) {
        // For a role that does not chat, the bar shows marks whatever the type, while the input
        // also accepts `CHAT_TYPE_AT_VELQUO`.
        view().updateChatType(ownRoleChats(*userModel) ? event.chatType : CHAT_TYPE_BIAO_ZHU);
    });
    // Both conditions must hold: a user with the chat right but a role outside `isChattingRole`
    // gets false.
    addContextListener(ToolBarEvent::NEED_ENABLED_CHAT,
                       [this](ToolBarEvent& event) { view().setCanChat(event.value && ownRoleChats(*userModel)); });
    addContextListener(ToolBarEvent::NEED_ENABLED_MAGIC,
                       [this](ToolBarEvent& event) { view().updateMagicBtn(event.value && ownRoleChats(*userModel)); });
    addContextListener(ChatTabEvent::NEED_ENABLED_BALL,
                       [this](ChatTabEvent& event) { view().updateBallBtn(event.value && ownRoleChats(*userModel)); });
    addContextListener(PopupViewEvent::CLOSE_SMILEY_BUTTON, [this] { view().deselectSmileButton(); });
}

void ChatTypeTabSpMediator::onRegister() {
    // Forwards the pick without touching the view; the type changes only when the answer arrives.
    forwardToBus(ChatTabEvent::CLICK_TAB_ITEM);
}

void SmileyPanelMediator::onRegister() {
    // `OPEN` is not in the list, so it is not forwarded.
    forwardToBus({SmileyPanelEvent::CLOSE, SmileyPanelEvent::ITEM_CLICK, SmileyPanelEvent::ITEM_DEL_CLICK});
}

void MagicSmileyPanelMediator::onRegister() {
    forwardToBus({MagicSmileyPanelEvent::CLOSE, MagicSmileyPanelEvent::ITEM_CLICK});
}

} // namespace velquo
