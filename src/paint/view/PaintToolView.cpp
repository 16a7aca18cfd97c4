/*
 * Turns touches on the bars and the dock into events, and shows the brush, style and step state
 * that it is handed back. A pick changes no style here: the listener writes it through
 * selectStyleVo, which for a brush is the same object that the style map holds, so the brush
 * remembers it. Dragging a bar runs from a press on its handle to the release, with listeners that
 * sit on the stage only for that time.
 */
#include "paint/view/PaintToolView.h"

#include "configs/layout/VqUILayoutManager.h"
#include "paint/bars/PaintColorAndLineBar.h"
#include "paint/bars/PaintDockBar.h"
#include "paint/bars/PaintDrawBar.h"
#include "paint/view/PaintViewEvents.h"
#include "platform/display/Stage.h"

namespace velquo {
namespace {

using SizeKind = PaintColorAndLineBar::SizeKind;

constexpr double DRAG_THRESHOLD = 8;

QSize centreSize() {
    return {VqUICenterViewLayout::width, VqUICenterViewLayout::height};
}

int margin() {
    return scaled(10);
}

// Keeps the margin before the near edge, and the margin plus scaled(60) before the far one. With a
// margin of 10 and an unscaled 60, an extent of 1000 turns 950 into 930 and 3 into 10.
double pulledInside(double position, double extent) {
    const double last = extent - margin() - scaled(60);
    return position > last ? last : std::max<double>(position, margin());
}

bool hasSize(Brush brush) {
    return brush == Brush::FREE_DRAW || brush == Brush::TEXT;
}

bool hasColor(Brush brush) {
    return hasSize(brush) || brush == Brush::LINE || brush == Brush::RECTANGE || brush == Brush::CIRCLE ||
           brush == Brush::ARROW;
}

} // namespace

// Climbs the parents until it meets a panel; running out of parents, or starting from null, gives
// false.
bool PaintToolView::checkTarget(const Node* target) {
    return target && (dynamic_cast<const PaintToolView*>(target) || checkTarget(target->parent()));
}

void PaintToolView::createChildren() {
    colorBar_ = addChild(make<PaintColorAndLineBar>());
    colorBar_->setColorChangeFunc({this, &PaintToolView::onColorPick});
    colorBar_->setSizeChangeFunc({this, &PaintToolView::onSizePick});
    makeDraggable(colorBar_, scaled(QPoint{124, 710}));

    drawBar_ = addChild(make<PaintDrawBar>());
    drawBar_->onDrawFun = {this, &PaintToolView::chooseBrush};
    makeDraggable(drawBar_, scaled(QPoint{660, 710}));

    createDock();
}

void PaintToolView::createDock() {
    const auto raises = [this](EventType type) {
        return Callback<>{this, [this, type] { dispatchEvent(PaintViewEvent{type}); }};
    };
    dock_ = addChild(make<PaintDockBar>());
    dock_->onUndoFun = raises(PaintViewEvent::PAINT_VIEW_UNDO);
    dock_->onRedoFun = raises(PaintViewEvent::PAINT_VIEW_REDO);
    dock_->onClearFun = raises(PaintViewEvent::PAINT_ALL_CLEAR);
    // A first place, until setSize supplies the real area.
    placeDock(centreSize());
}

void PaintToolView::setSize(double width, double height) {
    VqSprite::setSize(width, height);
    placeDock({width, height});
    for (PaintBar* bar : std::initializer_list<PaintBar*>{drawBar_.get(), colorBar_.get()})
        bar->setPosition(pulledInside(bar->x(), width), pulledInside(bar->y(), height));
}

void PaintToolView::placeDock(QSizeF area) {
    dock_->setPosition(area.width() - margin() - dock_->uiWidth(), (area.height() - dock_->uiHeight()) / 2);
}

void PaintToolView::setpaintPage(int fileId, int page) {
    fileId_ = fileId;
    filePage_ = page;
}

// Hiding cancels the brush through the same event as a pick, so the listeners drop the brush as
// well.
void PaintToolView::setPaintAuth(bool on) {
    setVisible(on);
    if (on)
        drawBar_->setDefautPaintButton();
    else
        cancelBrush();
}

std::shared_ptr<PaintStyleVO> PaintToolView::getStyleVo(Brush brush) {
    if (brush == SELECT_BRUSH || brush == NO_BRUSH)
        return nullptr;
    // The entry is made at the first request and shared from then on. Brushes without a style
    // return before this, so they leave no empty entry in the map.
    auto& style = styles_[brush];
    if (!style)
        style = std::make_shared<PaintStyleVO>(PaintToolUtil::createBrush(brush));
    return style;
}

void PaintToolView::setBrushStyle(std::shared_ptr<PaintStyleVO> style, Brush brush) {
    // A null style leaves the controls at their last values; only the bar's visibility and line
    // setting then follow the brush.
    selectStyleVo = std::move(style);
    if (selectStyleVo)
        setStyleToView(*selectStyleVo, brush);
    colorBar_->hide();
    colorBar_->lineEnabled = hasSize(brush);
    colorBar_->setVisible(hasColor(brush));
}

void PaintToolView::setStyleToView(const PaintStyleVO& style, Brush brush) {
    colorBar_->setColorCurrent(style.color);
    // For a text the thickness is its font size, so it is looked up among the font sizes.
    colorBar_->setLineCurrent(style.thickness, brush == Brush::TEXT ? SizeKind::FONT : SizeKind::LINE);
}

void PaintToolView::updateStepTxt(const PaintSteps& steps) {
    dock_->setSteps(steps);
}

// Only announces the choice: brushType and the current style change when the listener answers.
void PaintToolView::chooseBrush(Brush brush) {
    dispatchEvent(PaintViewEvent{PaintViewEvent::SELECT_BRUSH, brush});
}

void PaintToolView::onColorPick(int index) {
    const Rgb color = PaintColorAndLineBar::getColorByIndex(index);
    colorBar_->setColorCurrent(color);
    // The style itself must stay untouched here, because the listener compares its old value with
    // the picked one and would otherwise see no change.
    dispatchEvent(PaintViewEvent{PaintViewEvent::CHANGE_COLOR, color});
}

void PaintToolView::onSizePick(int index) {
    const bool text = brushType == Brush::TEXT;
    const int size =
        text ? PaintColorAndLineBar::getFontSizeByIndex(index) : PaintColorAndLineBar::getLineSizeByIndex(index);
    colorBar_->setLineCurrent(size, text ? SizeKind::FONT : SizeKind::LINE);
    dispatchEvent(PaintViewEvent{PaintViewEvent::CHANGE_THICKNESS, size});
}

void PaintToolView::makeDraggable(const std::shared_ptr<PaintBar>& bar, QPoint position) {
    bar->setPosition(position);
    // The listener holds a plain pointer, as a shared one on the bar's own handle could keep the
    // bar alive in a cycle.
    bar->handle().addEventListener(PointerEvent::PRESS, this, [this, bar = bar.get()](PointerEvent& event) {
        draggedBar_ = bar;
        pressPoint_ = event.stagePosition;
        bar->startDrag(QRectF{{}, centreSize()});
        // Listening on the stage keeps the drag going when the finger leaves the handle.
        stage()->addEventListener(PointerEvent::MOVE, this, &PaintToolView::onBarMove);
        stage()->addEventListener(PointerEvent::RELEASE, this, &PaintToolView::onBarRelease);
    });
}

/// A finger trembles even in a tap, which must not close the list that it picks from.
void PaintToolView::onBarMove(PointerEvent& event) {
    if (isDragTo(event.stagePosition))
        draggedBar_->hide();
}

void PaintToolView::onBarRelease(PointerEvent& event) {
    event.currentTarget()->removeEventListener(PointerEvent::MOVE, this, &PaintToolView::onBarMove);
    event.currentTarget()->removeEventListener(PointerEvent::RELEASE, this, &PaintToolView::onBarRelease);
    PaintBar& bar = *draggedBar_;
    bar.stopDrag();
    bar.dragEnd = isDragTo(event.stagePosition);
    // Tells the bar which half of the area it ended in. The comparison is strict: with a width of
    // 1000, x = 501 counts as right and 500 does not.
    const QPoint middle{centreSize().width() / 2, centreSize().height() / 2};
    bar.updatePosition({.right = bar.x() > middle.x(), .bottom = bar.y() > middle.y()});
}

// Each axis is measured alone from the press point, so a travel of (8, 8) is still a tap and (9,
// 0) is a drag. At the release only the end point counts: a finger that went far and came back
// ends as a tap.
bool PaintToolView::isDragTo(QPointF stagePosition) const {
    const QPointF travel = stagePosition - pressPoint_;
    return std::abs(travel.x()) > DRAG_THRESHOLD || std::abs(travel.y()) > DRAG_THRESHOLD;
}

} // namespace velquo
