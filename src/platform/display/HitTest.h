#pragma once

#include <QPointF>

#include <optional>

namespace velquo {

class Node;

/// Finds what lies under a point. Points are in the coordinates of the node's parent.
class HitTest {
public:
    /// The topmost node that takes a touch at the point, or null.
    static Node* target(Node& node, QPointF point) { return pick(node, point).target; }
    /// Whether the node or a visible child has content at the point, whether or not it takes touches.
    static bool covers(const Node& node, QPointF point);

private:
    struct Result {
        Node* target = nullptr;
        bool covered = false; ///< Something was hit that leaves the touch to an ancestor.
    };

    static Result pick(Node& node, QPointF point);
    static std::optional<QPointF> enter(const Node& node, QPointF point);
    static bool coversLocally(const Node& node, QPointF local);
};

} // namespace velquo
