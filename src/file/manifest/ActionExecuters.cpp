/*
 * Finds the executer for an action's kind and lets it change the node, with numbers read by name
 * from the action's JSON parameters.
 */
#include "file/manifest/ActionExecuters.h"

#include "platform/base/JsonFields.h"
#include "platform/base/Numbers.h"
#include "platform/display/Container.h"
#include "platform/time/Tween.h"

namespace velquo {
namespace {

double parameter(const ActionVO& action, const QString& name) {
    // Starts at 0, which stays the result when readField leaves it untouched.
    double value = 0;
    readField(action.param, name, value);
    return value;
}

} // namespace

void LayerActionExecuter::execute(const ActionVO& action, const std::shared_ptr<Node>& target, Container& page) const {
    target->setPosition(parameter(action, "x"), parameter(action, "y"));
    page.addChildAt(target, toInt32(parameter(action, "index")));
}

void AlphaActionExecuter::execute(const ActionVO& action, const std::shared_ptr<Node>& target, Container&) const {
    // The tween is given only the end value, so the starting one is set beforehand.
    target->setAlpha(parameter(action, "from"));
    Tween::to(target, Seconds(parameter(action, "duration")), {.alpha = parameter(action, "to")});
}

// The pointer leads into this factory: don't delete it, nor keep it longer than the factory.
const IActionExecuter* ActionExecuterFactory::getActionExecuter(ActionKind kind) const {
    switch (kind) {
    case ActionKind::LAYER: return &layer_;
    case ActionKind::ALPHA: return &alpha_;
    case ActionKind::UNKNOWN: break;
    }
    return nullptr;
}

} // namespace velquo
