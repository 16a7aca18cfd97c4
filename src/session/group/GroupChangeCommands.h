#pragma once

#include "events/packer/PackRoomEvents.h"
#include "platform/wiring/Command.h"

namespace velquo {

class IFileModel;
class IMeetingModel;
class IRoomModel;
class IRoomSettingModel;
class IStreamModel;
class IUserModel;

/// The base of the commands that apply the server's changes of the rooms.
template <typename EventClass>
class GroupChangeCommand : public Command<EventClass> {
protected:
    Inject<IFileModel> fileModel{this};
    Inject<IMeetingModel> meetingModel{this};
    Inject<IRoomModel> roomModel{this};
    Inject<IRoomSettingModel> roomSettingModel{this};
    Inject<IUserModel> userModel{this};
};

/// Applies a regrouping, which may move everybody.
class ReRoomGroupCommand : public GroupChangeCommand<PackRoomEvent> {
public:
    void execute() override;

private:
    void closeOwnRoom();

    Inject<IStreamModel> streamModel{this};
};

/// Removes a group room and moves its users to where the server has put them.
class ReRoomDeleteRoomCommand : public GroupChangeCommand<PackRoomEvent> {
public:
    void execute() override;
};

/// Adds a group room, which starts with the files of the main room.
class ReRoomCreateRoomCommand : public GroupChangeCommand<PackRoomCreateRoomEvent> {
public:
    void execute() override;
};

} // namespace velquo
