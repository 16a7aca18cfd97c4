#pragma once

#include "chat/model/ChatPermissions.h"
#include "platform/wiring/Command.h"

namespace velquo {

class ISettingModel;
class IUserModel;

/// The base of the commands that act on what the own user may do in the chat. Outside a session they do nothing.
class ChatPermissionCommand : public Command<> {
public:
    void execute() final;

protected:
    virtual void apply(const UserVO& self, const ChatPermissions& allowed) = 0;
    /// Tells the input and the tool bar.
    void announceChatType(ChatContentType type) const;

    Inject<ISettingModel> settingModel{this};
    Inject<IUserModel> userModel{this};
};

/// Opens or closes the chat input, and asks the server to bring a member's chat right in step with the setting.
class SettingCanChatCommand : public ChatPermissionCommand {
    void apply(const UserVO& self, const ChatPermissions& allowed) override;
};

/// Offers or withdraws the magic smileys.
class SettingMagicSmileyCommand : public ChatPermissionCommand {
    void apply(const UserVO& self, const ChatPermissions& allowed) override;
};

/// Offers or withdraws the balloons.
class SettingBalloonCommand : public ChatPermissionCommand {
    void apply(const UserVO& self, const ChatPermissions& allowed) override;
};

/// Applies the chat type that a `ChatTabEvent` picks, as far as it is allowed.
class ChatTabItemClickCommand : public ChatPermissionCommand {
    void apply(const UserVO& self, const ChatPermissions& allowed) override;
};

} // namespace velquo
