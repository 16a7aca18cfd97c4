#pragma once

#include "paint/model/IPaintModel.h"

#include <map>

namespace velquo {

/// The one store of drawings. It raises no events: the commands tell the views.
class PaintModel final : public IPaintModel {
public:
    const std::vector<PaintVO>& getPaintById(int fileId, int page) override;
    void updateList(const CommandVo& command) override;
    void updatePaintList(const CommandVo& command) override;
    void updateServicePaintList(const CommandVo& command) override { updateList(command); }
    std::optional<CommandVo> redoUndoExect(HistoryAction action, int fileId, int page) override;
    void clearPaint(int fileId, int page, ClearScope scope = ClearScope::HISTORY) override;
    void reset() override;

    [[nodiscard]] int getUndoCount(int fileId, int page) const;
    [[nodiscard]] int getRedoCount(int fileId, int page) const;

    /// Whether the page's stored commands have arrived; from then on live commands keep it current.
    [[nodiscard]] bool isFetched(int fileId, int page) const;
    /// Empties the page for its stored commands, which hold all that has come live so far. Gives what the own user has
    /// done on the page meanwhile, which the server heard too late for them.
    std::vector<CommandVo> beginFetchedPage(int fileId, int page);

    /// Forgets everything, for another room or class.
    void cleanPaintData() { pages_.clear(); }

private:
    struct Step {
        CommandVo command;
        CommandVo inverse;

        /// Whether the step changes an object that was there before it, and leaves it there.
        [[nodiscard]] bool edits(int paintId) const;
    };

    struct Page {
        std::vector<PaintVO> objects;
        std::vector<Step> undoSteps;
        std::vector<Step> redoSteps;
        bool fetched = false;
        std::vector<CommandVo> doneBeforeFetch;

        [[nodiscard]] const PaintVO* find(int paintId) const;
        [[nodiscard]] CommandVo inverseOf(const CommandVo& command) const;
        void apply(const CommandVo& command);
        void applyOwn(const CommandVo& command);
    };

    [[nodiscard]] const Page& peek(int fileId, int page) const;

    std::map<std::pair<int, int>, Page> pages_;
};

} // namespace velquo
