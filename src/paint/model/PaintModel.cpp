/*
 * Keeps, for each page of each file, its objects and two stacks of steps, each step pairing a
 * command with its inverse. An own change pushes a step and is applied, a server command is only
 * applied, and undo or redo moves a step to the other stack and applies one half of it. Until a
 * page is fetched, own commands are also collected, so that the caller of beginFetchedPage can
 * replay them over the stored ones.
 */
#include "paint/model/PaintModel.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace velquo {

// Reads the inverse because a restyle may arrive as ADD; inverseOf writes EDIT there when it finds
// an earlier object.
bool PaintModel::Step::edits(int paintId) const {
    return std::ranges::any_of(inverse.paints, [&](const PaintVO& paint) {
        return paint.paintId == paintId && paint.cmdType == PaintConst::EDIT;
    });
}

// Searches from the end, since an id can be listed several times and its last entry counts.
const PaintVO* PaintModel::Page::find(int paintId) const {
    const auto found = std::ranges::find(objects.rbegin(), objects.rend(), paintId, &PaintVO::paintId);
    return found == objects.rend() ? nullptr : &*found;
}

/// A restyle or a text edit travels as an addition, but undoing it must bring the earlier object back, not delete it.
CommandVo PaintModel::Page::inverseOf(const CommandVo& command) const {
    CommandVo inverse = command;
    inverse.operation = PaintOperation::UNDO;
    for (PaintVO& paint : inverse.paints) {
        const PaintVO* earlier = find(paint.paintId);
        // If object 7 is red and is added again in blue, the inverse is an EDIT that carries the
        // red one.
        if (earlier && paint.cmdType != PaintConst::DELETE) {
            paint = *earlier;
            paint.cmdType = PaintConst::EDIT;
        } else {
            paint.setStatus();
        }
    }
    return inverse;
}

void PaintModel::Page::apply(const CommandVo& command) {
    for (const PaintVO& paint : command.paints) {
        const auto isSame = [&](const PaintVO& other) { return other.paintId == paint.paintId; };
        if (paint.cmdType == PaintConst::ADD) {
            objects.push_back(paint);
        } else if (paint.cmdType == PaintConst::DELETE) {
            std::erase_if(objects, isSame);
        } else if (paint.paintObjectType == PaintToolType::BATON) {
            // A moved pointer comes to the top, as it does on the canvas.
            if (std::erase_if(objects, isSame) > 0)
                objects.push_back(paint);
        } else {
            // Every entry with the id is replaced, so undoing a repeated addition leaves no newer
            // copy behind. An edit of an unknown id changes nothing.
            std::ranges::replace_if(objects, isSame, paint);
        }
    }
}

void PaintModel::Page::applyOwn(const CommandVo& command) {
    apply(command);
    if (!fetched)
        doneBeforeFetch.push_back(command);
}

const PaintModel::Page& PaintModel::peek(int fileId, int page) const {
    // One shared empty page answers for unknown keys, so the const getters never insert into the
    // map.
    static const Page empty;
    const auto found = pages_.find({fileId, page});
    return found == pages_.end() ? empty : found->second;
}

const std::vector<PaintVO>& PaintModel::getPaintById(int fileId, int page) {
    // The reference points into the store: later commands change what it shows, and cleanPaintData
    // invalidates it.
    return pages_[{fileId, page}].objects;
}

void PaintModel::updateList(const CommandVo& command) {
    pages_[{command.fileId, command.pageIndex}].apply(command);
}

void PaintModel::updatePaintList(const CommandVo& command) {
    Page& page = pages_[{command.fileId, command.pageIndex}];
    // The inverse must be taken before the command is applied, while the earlier objects can still
    // be found.
    page.undoSteps.push_back({command, page.inverseOf(command)});
    page.redoSteps.clear();
    page.applyOwn(command);
}

std::optional<CommandVo> PaintModel::redoUndoExect(HistoryAction action, int fileId, int pageIndex) {
    Page& page = pages_[{fileId, pageIndex}];
    const bool undo = action == HistoryAction::UNDO;
    std::vector<Step>& source = undo ? page.undoSteps : page.redoSteps;
    std::vector<Step>& target = undo ? page.redoSteps : page.undoSteps;
    if (source.empty())
        return {};
    // The step changes stacks even if the filter below empties its command.
    target.push_back(std::move(source.back()));
    source.pop_back();

    const Step& step = target.back();
    CommandVo command = undo ? step.inverse : step.command;
    // What somebody else has deleted meanwhile stays deleted.
    std::erase_if(command.paints,
                  [&](const PaintVO& paint) { return step.edits(paint.paintId) && !page.find(paint.paintId); });
    // Before the fetch this collects undos and redos too, so an addition and its undo are replayed
    // in order and cancel out.
    page.applyOwn(command);
    return command;
}

void PaintModel::clearPaint(int fileId, int pageIndex, ClearScope scope) {
    Page& page = pages_[{fileId, pageIndex}];
    page.undoSteps.clear();
    page.redoSteps.clear();
    // The fetched flag survives either scope, so a cleared page is not requested again.
    if (scope == ClearScope::HISTORY_AND_OBJECTS) {
        page.objects.clear();
        page.doneBeforeFetch.clear();
    }
}

void PaintModel::reset() {
    // The keys already exist, so clearPaint inserts nothing while the map is being walked.
    for (const auto& [key, page] : pages_)
        clearPaint(key.first, key.second);
}

int PaintModel::getUndoCount(int fileId, int page) const {
    return static_cast<int>(peek(fileId, page).undoSteps.size());
}

int PaintModel::getRedoCount(int fileId, int page) const {
    return static_cast<int>(peek(fileId, page).redoSteps.size());
}

bool PaintModel::isFetched(int fileId, int page) const {
    return peek(fileId, page).fetched;
}

std::vector<CommandVo> PaintModel::beginFetchedPage(int fileId, int pageIndex) {
    Page& page = pages_[{fileId, pageIndex}];
    // From here on own commands are no longer collected. The exchange below also empties the
    // collection, so it is handed out once.
    page.fetched = true;
    page.objects.clear();
    return std::exchange(page.doneBeforeFetch, {});
}

} // namespace velquo
