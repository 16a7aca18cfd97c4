#pragma once

#include "events/packer/PackSystemEvents.h"
#include "events/packer/PackSystemToServerEvents.h"
#include "service/socket/SendCommand.h"
#include "tools/rollcall/RollCallEvents.h"

namespace velquo {

class IRollCallModel;

/// Keeps the result of a roll call, and looks up its users. One whom the client does not know is skipped.
class ReSystemRandomSelect : public Command<PackSystemEvent> {
public:
    void execute() override;

protected:
    virtual void update2UI(const RollCallDraw& /*draw*/, const UserVOList& /*users*/) {}

private:
    Inject<IRollCallModel> rollCallModel{this};
    Inject<IUserModel> userModel{this};
};

/// Also has the roll call shown.
class ReSystemRandomSelect4Pad : public ReSystemRandomSelect {
    void update2UI(const RollCallDraw& draw, const UserVOList& users) override;
};

// The teacher's side.

/// Brings the number to draw within the number of candidates, and draws.
class QuickRandomCommand : public Command<> {
public:
    void execute() override;

private:
    Inject<IRollCallModel> rollCallModel{this};
    Inject<IUserModel> userModel{this};
};

/// Draws among the students of the own room, those who are not speaking first, and tells the room.
class SendSytemStartRandomCommand : public Command<RollCallPopupEvent> {
public:
    void execute() override;

private:
    void pick(int roomId, int count);

    Inject<IRollCallModel> rollCallModel{this};
    Inject<IUserModel> userModel{this};
};

/// Sends a draw to the others in the room.
class SeSystemRandomSelectCommand : public SendCommand<PackSystemToServerEvent> {
public:
    void execute() override;
};

} // namespace velquo
