/*
 * Holds the gestures that differ from the shared press, drag and release. Lines also end at the
 * canvas's logical edge, the pointer tool moves one lasting display, and the frame tool first
 * takes away a spotlight that is there. What they draw is still recorded through the base class's
 * finish().
 */
#include "paint/tools/InputTools.h"

#include "paint/PaintEvents.h"
#include "paint/tools/PaintSprite.h"

namespace velquo {

void DrawInStraightLine::onMouseMove(QPointF point) {
    if (isStrictlyInside(point))
        DrawInSpan::onMouseMove(point);
    else
        finish(point);
}

void DrawInFreeLine::onMouseDown(QPointF point, Node* target) {
    BaseDrawIn::onMouseDown(point, target);
    // Replaces the last track. Points lie flat, x before y, as DrawOutFreeLine reads them.
    track_ = {point.x(), point.y()};
    display_->drawing().lineStyle(style_.thickness, style_.color, style_.alpha);
    display_->drawing().moveTo(point.x(), point.y());
}

void DrawInFreeLine::onMouseMove(QPointF point) {
    if (!isStrictlyInside(point)) {
        // The point outside goes into end_ but not into the track.
        finish(point);
        return;
    }
    track_.insert(track_.end(), {point.x(), point.y()});
    display_->drawing().lineTo(point.x(), point.y());
}

void DrawInBaton::onMouseDown(QPointF point, Node*) {
    const auto shown = PaintSprite::find(*canvas_, NAME);
    begin(canvas_->addChild(shown ? shown : make<PaintSprite>()));
    display_->showIcon(mouseIcon_);
    display_->setPosition(wholePoint(point));
}

void DrawInDashedRect::onMouseDown(QPointF point, Node* target) {
    // A press that removed a spotlight opens no gesture, so its moves and release do nothing.
    if (!removeSpotlight())
        BaseDrawIn::onMouseDown(point, target);
}

void DrawInDashedRect::onMouseMove(QPointF point) {
    const QPointF below{static_cast<double>(start_.x()), point.y()};
    const QPointF beside{point.x(), static_cast<double>(start_.y())};
    display_->drawing().clear();
    for (const QLineF& edge : {QLineF{below, point}, {point, beside}, {beside, start_}, {start_, below}})
        drawBrokenLine(*display_, edge);
}

void DrawInDashedRect::onPressOutside() {
    if (display_)
        removeSpotlight();
}

bool DrawInDashedRect::removeSpotlight() {
    display_ = nullptr;
    const auto shown = PaintSprite::find(*canvas_, NAME);
    if (!shown)
        return false;
    // `shown` still holds the object, so its record can be read afterwards.
    shown->destroy();
    canvas_->dispatchEvent(PaintEvent{PaintEvent::DASHEDRECT_DELETE, shown->paint()});
    return true;
}

} // namespace velquo
