#pragma once

#include "platform/wiring/Command.h"
#include "session/group/GroupEvents.h"

namespace velquo {

class IFileModel;
class IRoomModel;
class ISettingModel;
class IUserModel;

/// Sets the own room up after the groups have changed: its users, their voices, its document and its media.
class InitGroupCommand : public Command<GroupEvent> {
public:
    void execute() override;

protected:
    Inject<IUserModel> userModel{this};

private:
    void openGroupVoices(int roomId);
    void openVoicesInTurn();
    bool openFocusDocument(int roomId);

    /// Counts the set-ups of group rooms, so that voices still waiting for an earlier one are dropped.
    static std::uint64_t setUps;
    std::uint64_t setUp_ = 0;
    int roomId_ = 0;
    std::deque<int> voicesToOpen_;

    Inject<IFileModel> fileModel{this};
    Inject<IRoomModel> roomModel{this};
};

/// Rebuilds the user list of the own room.
class UpdateUserListCommand : public Command<> {
public:
    void execute() override;

private:
    Inject<ISettingModel> settingModel{this};
    Inject<IUserModel> userModel{this};
};

} // namespace velquo
