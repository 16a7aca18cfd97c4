#pragma once

#include "platform/display/Node.h"

#include <QHash>

#include <concepts>

namespace velquo {

/// A node with children, painted from the first to the last.
///
/// Every node of a subtree hears `ADDED_TO_STAGE` and `REMOVED_FROM_STAGE`, parents first, before the call that
/// caused it returns. Handlers may change the tree in any way meanwhile.
class Container : public Node {
public:
    ~Container() override;

    std::span<const std::shared_ptr<Node>> children() const final { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Throws `std::out_of_range` when there is none.
    std::shared_ptr<Node> getChildAt(int index) const { return children_.at(index); }
    /// -1 for a node that is no child.
    int getChildIndex(const std::shared_ptr<Node>& child) const;

    /// The lowest child of that name, or null when there is none or it is no `T`.
    template <std::derived_from<Node> T = Node>
    std::shared_ptr<T> getChildByName(const QString& name) const {
        return std::dynamic_pointer_cast<T>(findChild(name));
    }

    /// Puts the child on top and returns it. It leaves any other parent first; an own child only changes its place.
    template <std::derived_from<Node> T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        return addChildAt(std::move(child), std::numeric_limits<int>::max());
    }

    /// An index beyond either end means that end.
    template <std::derived_from<Node> T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        insertChild(child, index);
        return child;
    }

    void setChildIndex(std::shared_ptr<Node> child, int index);

    /// Does nothing for null or a node that is no child.
    void removeChild(std::shared_ptr<Node> child);
    std::shared_ptr<Node> removeChildAt(int index);
    void removeChildren();

    /// When off, the container itself is the target of touches on anything inside it.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

protected:
    bool isInteractive() const override { return true; }

private:
    std::shared_ptr<Node> findChild(const QString& name) const;
    void insertChild(const std::shared_ptr<Node>& child, int index);
    void attach(const std::shared_ptr<Node>& child, int index);
    void detach(Node& child);

    static bool belongsOnStage(const Node& node);
    static void announce(const std::shared_ptr<Node>& node);

    friend class Node;
    void countName(const QString& name, int change);

    std::vector<std::shared_ptr<Node>> children_;
    /// How many children bear each name but the empty one, so that a name that none bears is found missing at once
    /// among thousands of children.
    QHash<QString, int> nameCounts_;
    bool mouseChildren_ = true;
};

} // namespace velquo
