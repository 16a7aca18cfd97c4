/*
 * Turns presses, moves and releases into finished paint objects. The events are heard at the stage
 * when there is one, so a gesture that strays off the canvas is still noticed. begin() opens a
 * gesture, canDraw_ marks it as open, and finish() closes it. Closing leads through
 * upExtendHandler() to output(), which builds the record from start_, end_ and the display, and
 * then to announce(), which dispatches it on the canvas. Subclasses replace single steps of this
 * path.
 */
#include "paint/tools/BaseDrawIn.h"

#include "paint/Brush.h"
#include "paint/PaintEvents.h"
#include "paint/tools/PaintSprite.h"
#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "view/main/ClassroomTapEvent.h"

namespace velquo {
namespace {

/// Ids count the milliseconds from here.
constexpr qint64 ID_EPOCH = 1'432'620'000'000;

} // namespace

QPoint wholePoint(QPointF point) {
    return {toInt32(point.x()), toInt32(point.y())};
}

void BaseDrawIn::setStage(KxUISprite& canvas) {
    canvas_ = &canvas;
    Node& root = canvas.stage() ? static_cast<Node&>(*canvas.stage()) : canvas;
    root_ = shared(&root);
    root.addEventListener(PointerEvent::PRESS, this, &BaseDrawIn::onStagePress);
    root.addEventListener(PointerEvent::MOVE, this, &BaseDrawIn::onStageMove);
    root.addEventListener(PointerEvent::RELEASE, this, &BaseDrawIn::onStageRelease);
}

// The listeners come off the node that got them, even if the canvas has changed its stage since.
// Emptying root_ makes a second call harmless. A display that already has a name, such as a reused
// pointer, stays on the canvas.
void BaseDrawIn::remove() {
    if (const auto root = std::exchange(root_, {}).lock()) {
        root->removeEventListener(PointerEvent::PRESS, this, &BaseDrawIn::onStagePress);
        root->removeEventListener(PointerEvent::MOVE, this, &BaseDrawIn::onStageMove);
        root->removeEventListener(PointerEvent::RELEASE, this, &BaseDrawIn::onStageRelease);
    }
    // Half an object has no record, so nobody else would ever see it.
    if (std::exchange(canDraw_, false) && display_ && display_->name().isEmpty())
        display_->destroy();
}

void BaseDrawIn::onStagePress(PointerEvent& event) {
    Node* target = event.targetAs<Node>();
    // A press outside is passed on without asking classroomAnswers(), so an open text can still be
    // closed by it.
    if (!canvas_->contains(target))
        onPressOutside();
    else if (classroomAnswers(*canvas_))
        onMouseDown(canvas_->pointerPosition(), target);
}

void BaseDrawIn::onStageMove(PointerEvent& event) {
    if (!canDraw_)
        return;
    if (canvas_->contains(event.targetAs<Node>()))
        onMouseMove(canvas_->pointerPosition());
    else
        finish(canvas_->pointerPosition());
}

void BaseDrawIn::onStageRelease(PointerEvent&) {
    finish(canvas_->pointerPosition());
}

void BaseDrawIn::onMouseDown(QPointF point, Node*) {
    start_ = wholePoint(point);
    begin(canvas_->addChild(make<PaintSprite>()));
}

void BaseDrawIn::begin(std::shared_ptr<PaintSprite> display) {
    display_ = std::move(display);
    canDraw_ = true;
}

void BaseDrawIn::finish(QPointF point) {
    // Leaving the canvas may have closed the gesture already; the release that follows must not
    // make a second record.
    if (!std::exchange(canDraw_, false))
        return;
    end_ = wholePoint(point);
    if (isOnCanvas(display_.get()))
        upExtendHandler();
}

void BaseDrawIn::upExtendHandler() {
    output(newId());
    // A copy goes out, and data_ stays for getData().
    announce(*data_);
}

int BaseDrawIn::newId() const {
    // The cast keeps the low 32 bits, so the numbers come round again after about 49.7 days and
    // may be negative. unusedId() steps past those still on the canvas.
    return unusedId(static_cast<int>(Clock::now().toMSecsSinceEpoch() - ID_EPOCH));
}

int BaseDrawIn::unusedId(int id) const {
    while (id == BATON_ID || id == SPOTLIGHT_ID || PaintSprite::find(*canvas_, id))
        id = toInt32(id + 1.0);
    return id;
}

void BaseDrawIn::output(int paintId) {
    PaintVO record;
    record.cmdType = PaintConst::ADD;
    record.paintId = paintId;
    record.paintObjectType = type_;
    record.startX = start_.x();
    record.startY = start_.y();
    record.endX = end_.x();
    record.endY = end_.y();
    record.x = display_->x();
    record.y = display_->y();
    record.width = display_->width();
    record.height = display_->height();
    record.rotation = display_->rotation();
    record.style = style_;
    // Comes before the record is handed over, so that the display and data_ both get the
    // subclass's fields.
    describe(record);
    // This also names the display after its id, and from then on PaintSprite::find() can see it.
    display_->setPaint(record);
    data_ = std::move(record);
}

void BaseDrawIn::announce(PaintVO record) {
    canvas_->dispatchEvent(PaintEvent{PaintEvent::DRAWCOMPLETE, std::move(record)});
}

bool BaseDrawIn::isStrictlyInside(QPointF point) const {
    return point.x() > 0 && point.x() < canvas_->uiWidth() && point.y() > 0 && point.y() < canvas_->uiHeight();
}

bool BaseDrawIn::isOnCanvas(const PaintSprite* display) const {
    return display && display->parent() == canvas_;
}

} // namespace velquo
