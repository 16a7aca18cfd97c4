#pragma once

#include "kxlibrary/core/KxSprite.h"
#include "platform/wiring/Mediator.h"
#include "session/room/IRoomModel.h"

#include <optional>

namespace velquo {

struct TopStatusVO;

/// The hidden adapter of the top bar's status view: feeds it the status and the rooms, and reports a pick.
class TopStatusContainer : public KxSprite {
public:
    /// The own room.
    int roomId() const { return roomId_; }
    void setRoomId(int roomId);
    bool isChangeRoom() const { return isChangeRoom_; }
    void setIsChangeRoom(bool allowed);

    void setData(const TopStatusVO& status);
    void updateGroupCombox(RoomList rooms);

private:
    void showRooms();
    void onPick(int roomId);

    int roomId_ = 0;
    bool isChangeRoom_ = false;
    std::optional<RoomList> sortedRooms_;
};

/// Binds the status adapter to the bus.
class TopStatusContainerMediator : public Mediator<TopStatusContainer> {
protected:
    void onRegister() override;
};

/// Where a teacher would pick the session's mode. The pad builds no such list.
class TopStatusList : public KxSprite {};

/// Passes on a picked session mode.
class TopStatusListMediator : public Mediator<TopStatusList> {
protected:
    void onRegister() override;
};

} // namespace velquo
