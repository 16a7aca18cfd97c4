#pragma once

#include "paint/commands/PaintCommand.h"

namespace velquo {

/// Shows the whiteboard's current page on entering a room.
class PaintInitCommand : public PaintCommand<> {
public:
    void execute() override;
};

/// Forgets all drawings: they belong to the room that is being left, or may have been missed during an outage.
class PaintForgetCommand : public PaintCommand<> {
public:
    void execute() override;
};

/// Shows what is held of a page's drawings, and fetches the stored ones if need be.
class SetPaintIndexCommand : public PaintCommand<SetPaintIndexEvent> {
public:
    void execute() override;
};

/// Asks the server for a page's stored commands, unless they have arrived.
class PaintGetCommand : public PaintCommand<PaintGetCommandEvent> {
public:
    void execute() override;
};

/// Fetches a page if need be, then shows it.
class PaintCheckPageDataCommand : public PaintCommand<PaintCheckPageDataEvent> {
public:
    void execute() override;
};

/// Follows a file to another page.
class PaintSetPageCommand : public PaintCommand<PaintEvent> {
public:
    void execute() override;
};

/// Tells the room which page of the whiteboard is open.
class PaintOpenCommand : public Command<PaintOpenToCmdEvent> {
public:
    void execute() override;
};

/// Publishes how many steps of a page can be undone and redone.
class UpdatePageCountCommand : public PaintCommand<PaintEvent> {
public:
    void execute() override;
};

} // namespace velquo
