#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace velquo {

class Stage;

/// Stages by id, for views that need one before they are on it.
struct StageReference {
    static constexpr auto STAGE_DEFAULT = "stageDefault";

    static void setStage(const std::shared_ptr<Stage>& stage, const QString& id = STAGE_DEFAULT);
    /// Null for a stage that was removed. Throws `std::logic_error` for an id that was never set.
    static std::shared_ptr<Stage> getStage(const QString& id = STAGE_DEFAULT);
    /// False for an id that was never set.
    static bool removeStage(const QString& id = STAGE_DEFAULT);
    static std::optional<QString> getStageId(const Stage& stage);
};

} // namespace velquo
