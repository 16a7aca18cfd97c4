#pragma once

#include "events/packer/PackPaintEvents.h"
#include "paint/commands/PaintCommand.h"
#include "service/socket/SendCommand.h"

namespace velquo {

/// Sends a change to the rest of the room.
class SePaintLiveCommand : public SendCommand<PackPaintToServerLiveEvent> {
public:
    void execute() override;
};

/// Asks for a page's stored commands.
class SePaintGetCmdsCommand : public SendCommand<PackPaintToServerGetCmdsEvent> {
public:
    void execute() override;
};

/// Asks for a page's stored objects.
class SePaintGetObjsCommand : public SendCommand<PackPaintToServerGetObjsEvent> {
public:
    void execute() override;
};

/// Asks that a page be cleared for the whole room, this client included.
class SePaintClearDocCommand : public SendCommand<PackPaintToServerClearCmdEvent> {
public:
    void execute() override;
};

/// Passes on what another user has just drawn.
class RePaintLiveCommand : public Command<PackPaintLiveEvent> {
public:
    void execute() override;
};

/// Rebuilds a page from its stored commands.
class RePaintGetCmdsCommand : public PaintCommand<PackPaintGetCmdsEvent> {
public:
    void execute() override;

private:
    [[nodiscard]] bool isOfAnotherRoom(const PackPaintCmdOut_3& reply) const;
    [[nodiscard]] bool isWanted(int fileId, int page) const;

    Inject<IUserModel> userModel{this};
};

/// Pages are rebuilt from their commands, so their stored objects are of no use.
class RePaintGetObjsCommand : public Command<> {
public:
    void execute() override {}
};

/// Empties a page that somebody has cleared.
class RePaintClearDocCommand : public PaintCommand<PackPaintGetClearEvent> {
public:
    void execute() override;
};

} // namespace velquo
