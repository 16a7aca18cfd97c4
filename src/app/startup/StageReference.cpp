/*
 * Keeps one map from id to stage that holds its stages weakly, so registering a stage does not
 * keep it alive.
 */
#include "app/startup/StageReference.h"

#include <map>
#include <stdexcept>

namespace velquo {
namespace {

std::map<QString, std::weak_ptr<Stage>> stages;

} // namespace

void StageReference::setStage(const std::shared_ptr<Stage>& stage, const QString& id) {
    stages[id] = stage;
}

std::shared_ptr<Stage> StageReference::getStage(const QString& id) {
    if (!stages.contains(id))
        throw std::logic_error("Cannot get Stage (\"" + id.toStdString() + "\") before it has been set.");
    return stages[id].lock();
}

bool StageReference::removeStage(const QString& id) {
    if (!stages.contains(id))
        return false;
    // The entry stays behind with an empty pointer, so a later getStage returns null instead of
    // throwing.
    stages[id].reset();
    return true;
}

std::optional<QString> StageReference::getStageId(const Stage& stage) {
    for (const auto& [id, stored] : stages) {
        // An expired entry locks to null, which no reference can equal.
        if (stored.lock().get() == &stage)
            return id;
    }
    return std::nullopt;
}

} // namespace velquo
