/*
 * Turns the touches of one finger into events on the node beneath it and moves a dragged node
 * along. Each step first updates the position, which may move the dragged node, and only then asks
 * the stage what lies under the finger. Nodes are held weakly between events, so a touch keeps
 * none of them alive.
 */
#include "platform/display/Pointer.h"

#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"

namespace velquo {

void Pointer::press(QPointF position) {
    // Ends a touch that is still down, so that it gets its release before the new press.
    cancel();
    down_ = true;
    moveTo(position);
    const auto target = stage_.nodeAt(position_);
    pressed_ = target;
    hover(target.get());
    stage_.setFocus(target->textInputClient() ? target : nullptr);
    target->dispatchEvent(PointerEvent{PointerEvent::PRESS, position_});
}

void Pointer::move(QPointF position) {
    if (!down_ || position == position_)
        return;
    moveTo(position);
    const auto target = stage_.nodeAt(position_);
    hover(target.get());
    target->dispatchEvent(PointerEvent{PointerEvent::MOVE, position_});
}

void Pointer::release(QPointF position) {
    if (!down_)
        return;
    // Must run while `down_` is still set, or `move` would return at once.
    move(position);
    down_ = false;
    const auto target = stage_.nodeAt(position_);
    const bool clicked = std::exchange(pressed_, {}).lock() == target;
    target->dispatchEvent(PointerEvent{PointerEvent::RELEASE, position_});
    if (clicked)
        target->dispatchEvent(PointerEvent{PointerEvent::CLICK, position_});
    hover(nullptr);
}

void Pointer::cancel() {
    // With no pressed node left, the comparison in `release` fails and no click follows.
    pressed_.reset();
    release(position_);
}

void Pointer::zoom(QPointF centre, double factor) {
    GestureEvent event{GestureEvent::ZOOM};
    event.scaleX = event.scaleY = factor;
    stage_.nodeAt(centre)->dispatchEvent(event);
}

void Pointer::swipe(QPointF centre, QPoint direction) {
    GestureEvent event{GestureEvent::SWIPE};
    event.direction = direction;
    stage_.nodeAt(centre)->dispatchEvent(event);
}

void Pointer::startDrag(const std::shared_ptr<Node>& node, std::optional<QRectF> limits) {
    // With the node at 100 and the finger at 90 the grip is 10, so a finger at 120 puts the node
    // at 130.
    drag_ = {node, node->position() - node->parent()->globalToLocal(position_),
             limits ? std::optional{drawable(*limits)} : std::nullopt};
}

void Pointer::stopDrag(const Node& node) {
    if (node.contains(drag_.node.lock()))
        drag_ = {};
}

void Pointer::moveTo(QPointF position) {
    position_ = drawable(position);
    const auto node = drag_.node.lock();
    if (!node || !node->parent())
        return;
    QPointF place = node->parent()->globalToLocal(position_) + drag_.grip;
    if (const auto& limits = drag_.limits) {
        place = {std::clamp(place.x(), limits->left(), limits->right()),
                 std::clamp(place.y(), limits->top(), limits->bottom())};
    }
    node->setPosition(place);
}

void Pointer::hover(Node* target) {
    if (!hovered_.empty() && hovered_.front().lock().get() == target)
        return;
    // The new chain is in place before any handler runs, since a handler may lead back here.
    const auto before = std::exchange(hovered_, {});
    for (Node* node = target; node; node = node->parent())
        hovered_.push_back(shared(node));

    // `OUT` goes to the innermost node alone, `ROLL_OUT` to each former node that does not hold
    // the new target. A null target makes all of them roll out.
    if (const auto left = before.empty() ? nullptr : before.front().lock())
        left->dispatchEvent(PointerEvent{PointerEvent::OUT, position_});
    for (const auto& link : before) {
        if (const auto node = link.lock(); node && !node->contains(target))
            node->dispatchEvent(PointerEvent{PointerEvent::ROLL_OUT, position_});
    }
}

} // namespace velquo
