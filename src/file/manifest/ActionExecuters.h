#pragma once

#include "file/manifest/ManifestRecords.h"

#include <memory>

namespace velquo {

class Container;
class Node;

/// Applies one kind of a courseware page's actions to the node that shows the resource.
class IActionExecuter {
public:
    virtual ~IActionExecuter() = default;
    virtual void execute(const ActionVO& action, const std::shared_ptr<Node>& target, Container& page) const = 0;
};

/// Puts the target on the page at `x`, `y` and the depth `index`.
class LayerActionExecuter : public IActionExecuter {
public:
    void execute(const ActionVO& action, const std::shared_ptr<Node>& target, Container& page) const override;
};

/// Fades the target `from` one opacity `to` another within `duration` seconds.
class AlphaActionExecuter : public IActionExecuter {
public:
    void execute(const ActionVO& action, const std::shared_ptr<Node>& target, Container& page) const override;
};

/// Holds the executer of each kind of action.
class ActionExecuterFactory {
public:
    /// Null for an unknown kind.
    [[nodiscard]] const IActionExecuter* getActionExecuter(ActionKind kind) const;

private:
    LayerActionExecuter layer_;
    AlphaActionExecuter alpha_;
};

} // namespace velquo
