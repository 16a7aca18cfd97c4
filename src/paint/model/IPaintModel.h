#pragma once

#include "paint/PaintVO.h"

#include <optional>

namespace velquo {

enum class HistoryAction { UNDO, REDO };

/// What clearing a page takes away.
enum class ClearScope { HISTORY, HISTORY_AND_OBJECTS };

/// Everything drawn in the own room: for each page of each file, its objects and the own user's undo history.
/// A page that was never heard of is an empty one.
class IPaintModel {
public:
    virtual ~IPaintModel() = default;

    /// From the bottom up. An object that was added again is listed again, and its last entry holds.
    [[nodiscard]] virtual const std::vector<PaintVO>& getPaintById(int fileId, int page) = 0;

    /// Applies a command to the objects of its page.
    virtual void updateList(const CommandVo& command) = 0;
    /// Applies a command of the own user, and makes it the step to undo next; nothing is left to redo.
    virtual void updatePaintList(const CommandVo& command) = 0;
    /// Applies a command from the server, which has no place in the history.
    virtual void updateServicePaintList(const CommandVo& command) = 0;

    /// Takes a step back or forth, and gives the command that did it; none when there is no such step.
    virtual std::optional<CommandVo> redoUndoExect(HistoryAction action, int fileId, int page) = 0;

    virtual void clearPaint(int fileId, int page, ClearScope scope = ClearScope::HISTORY) = 0;
    /// Forgets the history of every page.
    virtual void reset() = 0;
};

} // namespace velquo
