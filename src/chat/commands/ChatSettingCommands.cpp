/*
 * Turns the own user's rights and the session's settings into events for the chat views. `execute`
 * computes fresh permissions on each run and passes them to the subclass's `apply`, which
 * announces its part. Nothing is kept between runs, so a change shows only once the matching
 * command runs again.
 */
#include "chat/commands/ChatSettingCommands.h"

#include "chat/events/ChatInputEvents.h"
#include "chat/events/ChatToolBarViewEvent.h"
#include "events/packer/PackUserEvents.h"
#include "session/setting/ISettingModel.h"
#include "session/user/IUserModel.h"

namespace velquo {
namespace {

// Separate from `isChattingRole`, which does not name AUDITOR or TRIAL_MEMBER; a change to one
// list does not reach the other.
bool asksForOwnChatRight(UserRoleType role) {
    using enum UserRoleType;
    return role == MEMBER || role == AUDITOR || role == VIP_GUEST || role == TRIAL_MEMBER;
}

} // namespace

void ChatPermissionCommand::execute() {
    if (const auto self = userModel->userself())
        apply(*self->uservo(), {*self->uservo(), *settingModel->globalSetting()});
}

void ChatPermissionCommand::announceChatType(ChatContentType type) const {
    dispatch(ChatInputPanelEvent{ChatInputPanelEvent::UPDATA_CHAT_TYPE, type});
    dispatch(ChatToolBarViewEvent{ChatToolBarViewEvent::BIAO_ZHU_UPDATA_BTN, codeOf(type)});
}

void SettingCanChatCommand::apply(const UserVO& self, const ChatPermissions& allowed) {
    const bool isChatOn = settingModel->globalSetting()->isWZ;
    // The teacher's side may chat even when the setting is off, so its current chat type is left
    // as it is.
    if (!isChatOn && isTeacherSide(self.role))
        return;

    dispatch(ChatToolBarViewEvent{ChatToolBarViewEvent::NEED_ENABLED_CHAT, allowed.chat});
    dispatch(ChatViewEvent{allowed.chat ? ChatViewEvent::ENABLED : ChatViewEvent::DIS_ENABLED});
    announceChatType(allowed.granted(ChatContentType::CHAT_TYPE_NORMAL));
    // The request carries the setting, not `allowed.chat`: with `isWZ` on, a member without the
    // right is announced as disabled, yet asks for the right with true.
    if (asksForOwnChatRight(self.role)) {
        dispatch(PackUserToServerSynAuthEvent{PackUserToServerSynAuthEvent::TO_SERVER_SYN_AUTH, self.userId,
                                              UserAuthType::CHITCHAT, isChatOn});
    }
}

void SettingMagicSmileyCommand::apply(const UserVO&, const ChatPermissions& allowed) {
    dispatch(ChatToolBarViewEvent{ChatToolBarViewEvent::NEED_ENABLED_MAGIC, allowed.magicSmileys});
}

void SettingBalloonCommand::apply(const UserVO&, const ChatPermissions& allowed) {
    dispatch(ChatTabEvent{ChatTabEvent::NEED_ENABLED_BALL, allowed.balloons});
}

void ChatTabItemClickCommand::apply(const UserVO&, const ChatPermissions& allowed) {
    // The cast throws if the event is no `ChatTabEvent`. A red balloon becomes normal chat while
    // balloons are withdrawn, and `CHAT_TYPE_BIAO_ZHU` while the chat is closed.
    announceChatType(allowed.granted(dynamic_cast<ChatTabEvent&>(event()).selectIndex));
}

} // namespace velquo
