#pragma once

#include "paint/commands/PaintCommand.h"
#include "paint/model/IPaintModel.h"

namespace velquo {

class IUserModel;

/// Stores a command from the server, and has it drawn if its page is the one shown.
class UpdtePaintCommand : public PaintCommand<PaintEvent> {
public:
    void execute() override;
};

/// Records and sends a change that the own user has made.
class PaintUpdateListCommand : public PaintCommand<PaintEvent> {
public:
    void execute() override;

private:
    [[nodiscard]] int currentFrame() const;

    Inject<IUserModel> userModel{this};
};

/// Takes a step in a page's history, on the own canvas and for the room.
class PaintHistoryCommand : public PaintCommand<PaintUndoRedoEvent> {
protected:
    void step(HistoryAction action);
};

/// Takes back the latest own change of a page.
class PaintUndoCommand : public PaintHistoryCommand {
public:
    void execute() override { step(HistoryAction::UNDO); }
};

/// Makes the change that was last taken back again.
class PaintRedoCommand : public PaintHistoryCommand {
public:
    void execute() override { step(HistoryAction::REDO); }
};

/// Asks the user, then the server, to clear a page. Nothing changes until the server's message comes back.
class PaintClearAllCommand : public PaintCommand<PaintEvent> {
public:
    void execute() override;

private:
    void requestClear(int fileId, int page);
};

/// The views apply a change of brush themselves, so nothing is left to do.
class PaintBurshChangeCommand : public Command<> {
public:
    void execute() override {}
};

} // namespace velquo
