#pragma once

#include "events/packer/PackSystemEvents.h"
#include "events/packer/PackSystemToServerEvents.h"
#include "service/socket/SendCommand.h"
#include "session/room/OwnRoom.h"
#include "view/top/tabs/TopTabEvents.h"

namespace velquo {

/// The base of the commands that read or write the tab of the own room.
template <typename EventClass = Event>
class RoomTabCommand : public Command<EventClass> {
protected:
    std::shared_ptr<RoomVO> ownRoom() const { return findOwnRoom(*userModel, *roomModel); }

    Inject<IUserModel> userModel{this};
    Inject<IRoomModel> roomModel{this};
};

/// Gives the strip the tabs of the own user and room, and highlights the room's tab.
class TopTabUpdateCommand : public RoomTabCommand<> {
public:
    void execute() override;

protected:
    virtual void showTab(TopTabType tab);
};

/// Also shows the room's tab in the centre.
class TopTabUpdate4PadCommand : public TopTabUpdateCommand {
protected:
    void showTab(TopTabType tab) override;
};

/// Asks the room to switch to the pressed tab. The centre waits for the server's echo.
class TopTabItemClickCommand : public RoomTabCommand<TopTabToUICmdEvent> {
public:
    void execute() override;
};

/// Sends a tab switch to the whole room, the sender included.
class SeSystemSyncTabCommand : public SendCommand<PackSystemToServerSyncNavTabEvent> {
public:
    void execute() override;
};

/// Stores and highlights a tab that the server forwards.
class ReSystemSyncNavTabCommand : public RoomTabCommand<PackSystemEvent> {
public:
    void execute() override;

protected:
    virtual void showTab(TopTabType tab);
};

/// Also shows the forwarded tab in the centre.
class ReSystemSyncNavTab4Pad : public ReSystemSyncNavTabCommand {
protected:
    void showTab(TopTabType tab) override;
};

} // namespace velquo
