/*
 * Stacks items in a masked strip and lets the finger scroll it. A press on the strip starts
 * listening to the stage; moves then shift the strip and the bar, and a release stops listening
 * and snaps the strip back if it is out of range. `resetBar` measures the strip whenever items are
 * stacked or the size changes, and `updateBar` relies on those figures while scrolling. The range
 * of a drag is measured afresh at each press.
 */
#include "ui/drag/VqScrollList.h"

#include "app/log/Logger.h"
#include "kxlibrary/mui/KxUIDrawUtils.h"
#include "platform/display/Stage.h"
#include "platform/time/Tween.h"

namespace velquo {
namespace {

constexpr int BAR_WIDTH = 4;
constexpr Seconds SNAP_TIME = 0.5s;
constexpr Seconds FADE_TIME = 0.5s;
constexpr Seconds GLIDE_TIME = 1s;

} // namespace

VqScrollList::VqScrollList(int width, int height, Options options) : size_(width, height), options_(options) {}

void VqScrollList::constructed() {
    if (options_.showBg)
        background_ = addChild(make<Shape>());
    strip_ = addChild(make<Sprite>());
    mask_ = addChild(make<Shape>());
    strip_->setMask(mask_);
    bar_ = addChild(make<Shape>());
    bar_->setVisible(options_.showBar);
    // Draws into the background, mask and bar, so it has to follow their creation.
    setUp();

    strip_->addEventListener(PointerEvent::PRESS, this, &VqScrollList::onPress);
    addEventListener(NodeEvent::REMOVED_FROM_STAGE, this, &VqScrollList::stopListeningToStage);
}

void VqScrollList::addListItem(std::shared_ptr<Node> item) {
    strip_->addChild(std::move(item));
    redrawList();
}

void VqScrollList::removeListItem(int position) {
    removeListItemByObject(strip_->getChildAt(position - 1));
}

void VqScrollList::removeListItemByObject(std::shared_ptr<Node> item) {
    strip_->removeChild(std::move(item));
    redrawList();
}

void VqScrollList::redrawList(ScrollTo end) {
    // Each item is placed by its own height times its index, so the items must all be equally
    // high: at 40 they start at 0, 40 and 80.
    for (int index = 0; const auto& item : strip_->children())
        item->setY(index++ * item->height());
    // Has to come after the stacking, whose height it measures, and before the tween, which uses
    // `listEndY_`.
    resetBar();
    Tween::to(strip_, GLIDE_TIME, {.y = end == ScrollTo::END ? listEndY_ : 0}, {.ease = Ease::BackOut});
}

void VqScrollList::updateScroller(int width, int height) {
    size_ = {width, height};
    setUp();
}

void VqScrollList::destroy() {
    stopListeningToStage();
    stopTouchTimer();
    // Stopped before the children go, since the snap-back's callbacks still work on the strip and
    // the bar.
    Tween::killTweensOf(strip_);
    Tween::killTweensOf(bar_);
    removeAll();
    strip_->setMask(nullptr);
    removeChildren();
}

void VqScrollList::startTouchTimer() {
    // The start position is captured now and compared at the single tick. With a tolerance of 20,
    // a finger that went from 100 to 125 has moved, and one at 120 has rested.
    touchTimer_.onTick = {this, [this, startY = pointerPosition().y()] {
                              const bool moved = std::abs(pointerPosition().y() - startY) > tolerance;
                              Logger::log_ui("VqScrollList", moved ? "the finger moves" : "the finger rests");
                          }};
    touchTimer_.restart();
}

void VqScrollList::setUp() {
    if (background_) {
        KxUIDrawUtils::drawRect(*background_, size_.width(), size_.height() + offsetY, 0, 0, 0xFFFFFF);
        background_->setAlpha(0.3);
    }
    KxUIDrawUtils::drawRect(*mask_, size_.width(), size_.height() + offsetY);
    resetBar();
}

// The bar is to the mask as the mask is to the strip. For a list 300 high the mask is 315; a strip
// of 630 then gives a `listEndY_` of -315 and a bar of 157.5. A strip that fits gets the height 0,
// which stands for no bar.
void VqScrollList::resetBar() {
    const double stripHeight = strip_->height();
    listEndY_ = maskHeight() - stripHeight;
    barHeight_ = stripHeight > maskHeight() ? maskHeight() / stripHeight * maskHeight() : 0;
    bar_->setX(strip_->x() + size_.width() - 5);
    bar_->setAlpha(0);
    drawBar(barHeight_);
}

void VqScrollList::drawBar(double height) {
    Graphics& graphics = bar_->graphics();
    graphics.clear();
    if (height <= 0)
        return;
    graphics.beginFill(0x505050, 0.8);
    graphics.drawRoundRect(0, 0, BAR_WIDTH, height, 6);
    graphics.endFill();
}

void VqScrollList::updateBar() {
    // Also guards the division below: a bar exists only if the strip is higher than the mask, and
    // then `listEndY_` is not 0.
    if (barHeight_ == 0)
        return;
    const double travel = maskHeight() - barHeight_;
    // Maps the strip's way to the bar's. In a mask of 315 with a bar of 157.5, a strip halfway at
    // -157.5 puts the bar at 78.75.
    const double y = strip_->y() / listEndY_ * travel;
    bar_->setY(y < 1 ? 0 : y);

    // Beyond either end the bar shrinks against the edge.
    const double height = y > travel ? maskHeight() - y : barHeight_ - std::max(strip_->y(), 0.0) / 2;
    // A bar that would be no higher than it is wide keeps its last drawing instead of vanishing.
    if (height > BAR_WIDTH)
        drawBar(height);
}

void VqScrollList::onPress() {
    // Measured against the list's own height, without `offsetY`: a strip of 630 in a list of 300
    // can scroll from 0 to -330.
    overlap_ = std::max(0.0, strip_->height() - size_.height());
    if (overlap_ == 0 || !stage())
        return;
    moving_ = false;
    Tween::killTweensOf(strip_);
    // Taken after the glide is stopped, so that the grabbed spot stays under the finger. Grabbed
    // at 200 with the strip at -50, the offset is 250, and a finger at 180 asks for -70.
    dragOffset_ = pointerPosition().y() - strip_->y();
    stage()->addEventListener(PointerEvent::MOVE, this, &VqScrollList::onMove);
    stage()->addEventListener(PointerEvent::RELEASE, this, &VqScrollList::onRelease);
}

void VqScrollList::onMove(PointerEvent& event) {
    // Only the first move of a drag fades the bar in.
    if (!std::exchange(moving_, true) && barHeight_ > 0)
        Tween::to(bar_, FADE_TIME, {.alpha = 1});

    const QPointF finger = globalToLocal(event.stagePosition);
    const double wanted = finger.y() - dragOffset_;
    // Within range the clamp changes nothing and the mean is `wanted` itself. Beyond an end it
    // halves the excess: 40 past the top gives 20.
    strip_->setY((wanted + std::clamp(wanted, -overlap_, 0.0)) / 2);

    // A finger that leaves the list ends the drag as if it had been lifted, by way of `onRelease`.
    if (!QRectF({}, size_).contains(finger))
        stage()->dispatchEvent(PointerEvent{PointerEvent::RELEASE, event.stagePosition});
    updateBar();
}

void VqScrollList::onRelease() {
    stopListeningToStage();
    // A strip within range starts no tween, so `moving_` and the bar stay as they are.
    if (const double inRange = std::clamp(strip_->y(), -overlap_, 0.0); inRange != strip_->y())
        snapBackTo(inRange);
}

void VqScrollList::stopListeningToStage() {
    if (!stage())
        return;
    stage()->removeEventListener(PointerEvent::MOVE, this, &VqScrollList::onMove);
    stage()->removeEventListener(PointerEvent::RELEASE, this, &VqScrollList::onRelease);
}

// The bar follows the strip on every update and fades once it has arrived. A press during the
// snap-back stops the tween and clears `moving_` itself.
void VqScrollList::snapBackTo(double y) {
    Tween::to(strip_, SNAP_TIME, {.y = y},
              {.onUpdate = {this, &VqScrollList::updateBar}, .onComplete = {this, &VqScrollList::stopMoving}});
}

void VqScrollList::stopMoving() {
    moving_ = false;
    Tween::to(bar_, FADE_TIME, {.alpha = 0});
}

} // namespace velquo
