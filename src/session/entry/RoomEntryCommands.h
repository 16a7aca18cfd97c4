#pragma once

#include "events/packer/PackRoomEvents.h"
#include "events/packer/PackUserEvents.h"
#include "platform/wiring/Command.h"

namespace velquo {

class IFileModel;
class IMessageModel;
class IRoomModel;
class IRoomSettingModel;
class ISystemModel;
class IUser;
class IUserModel;

/// Takes in a user who has joined a room. The own join starts room entry.
class ReUserJoinRoomCommand : public Command<PackUserJoinRoomEvent> {
public:
    void execute() override;

protected:
    virtual void otherJoin(IUser& user);

private:
    Inject<IMessageModel> messageModel{this};
    Inject<IRoomModel> roomModel{this};
    Inject<IUserModel> userModel{this};
};

/// Takes in the joined room with its files, and opens what the room is looking at.
class ReRoomGetInitDataCommand : public Command<PackRoomGetInitDataEvent> {
public:
    void execute() override;

protected:
    virtual void updateTopTab();
    virtual void openFile(int fileId);

private:
    void closeFormerFocus(const RoomVO& room);

    Inject<IFileModel> fileModel{this};
    Inject<IRoomModel> roomModel{this};
    Inject<IRoomSettingModel> roomSettingModel{this};
};

/// Gives the own user what goes with hosting its room.
class CheckSelfRoomRoleCommand : public Command<> {
public:
    void execute() override;

private:
    Inject<IRoomModel> roomModel{this};
    Inject<IUserModel> userModel{this};
};

/// Takes in a user list. That of the whole session is followed by the request for the room list.
class ReUserGetRoomUsersCommand : public Command<PackUserGetRoomUsersEvent> {
public:
    void execute() override;

private:
    void removeUnlisted(const std::vector<UserVO>& listed);
    void closeEndedVideos(const std::vector<UserVO>& listed);
    void letSpeak(IUser& user);

    Inject<IRoomModel> roomModel{this};
    Inject<IUserModel> userModel{this};
};

/// Takes in the room list. The first one after a join ends room entry and brings the classroom to life.
class ReRoomGetRoomListCommand : public Command<PackRoomGetRoomListEvent> {
public:
    void execute() override;

protected:
    Inject<IUserModel> userModel{this};

private:
    void updateIdentity(const UserVO& listed);
    void finishEntry();

    Inject<IMessageModel> messageModel{this};
    Inject<IRoomModel> roomModel{this};
    Inject<IRoomSettingModel> roomSettingModel{this};
    Inject<ISystemModel> systemModel{this};
};

} // namespace velquo
