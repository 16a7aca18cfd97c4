#pragma once

#include "platform/display/DisplayEvents.h"

#include <QRectF>

#include <memory>
#include <optional>
#include <vector>

namespace velquo {

class Node;
class Stage;

/// The one finger on a stage. It turns what the window reports into events on nodes, and drags nodes along.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    QPointF position() const { return position_; }
    bool isDown() const { return down_; }

    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    /// Ends a touch where it is, with a release but no click: it has become a gesture or was taken away.
    void cancel();

    void zoom(QPointF centre, double factor);
    void swipe(QPointF centre, QPoint direction);

    void startDrag(const std::shared_ptr<Node>& node, std::optional<QRectF> limits);
    /// Ends the drag if it is that of `node` or of something inside it.
    void stopDrag(const Node& node);

private:
    struct Drag {
        std::weak_ptr<Node> node;
        QPointF grip; ///< From the finger to the node's position.
        std::optional<QRectF> limits;
    };

    void moveTo(QPointF position);
    void hover(Node* target);

    Stage& stage_;
    QPointF position_;
    bool down_ = false;
    std::weak_ptr<Node> pressed_;
    std::vector<std::weak_ptr<Node>> hovered_; ///< The node under the finger, then its ancestors.
    Drag drag_;
};

} // namespace velquo
