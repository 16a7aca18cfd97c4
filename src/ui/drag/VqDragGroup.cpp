/*
 * Moves a strip of pages behind a clip window, and reads the current page from the strip's
 * position. A press lets the strip follow the finger; a release picks a page and slides there.
 * Slides and jumps both end in `restOn`, which places the strip exactly, stores the selection and
 * reports a change. Until then the selection is the page on which the row last rested.
 */
#include "ui/drag/VqDragGroup.h"

#include "kxlibrary/mui/KxUIDrawUtils.h"
#include "platform/base/Concat.h"
#include "platform/time/Tween.h"

#include <QRandomGenerator>

#include <cmath>
#include <stdexcept>

namespace velquo {

void VqDragTarget::constructed() {
    VqSprite::constructed();
    setClipWindow(QRectF({}, pageSize_));
    hitArea_ = addChild(make<Shape>());
    KxUIDrawUtils::drawRect(*hitArea_, pageSize_.width(), pageSize_.height(), 0, 0, 0xFFFF00);
    // The yellow rectangle is always there but invisible; `showTest` only raises its alpha.
    hitArea_->setAlpha(0);
}

void VqDragTarget::showTest() {
    hitArea_->setAlpha(QRandomGenerator::global()->generateDouble());
}

VqDragGroup::VqDragGroup(const QRectF& hitAreaRect, int visibleNumsRanges, const QRectF& range, int position,
                         double rangePer, Qt::Orientation orientation)
    : hitArea_(hitAreaRect),
      visiblePages_(visibleNumsRanges),
      pageSize_(range.size()),
      position_(position),
      rangePer_(rangePer),
      orientation_(orientation) {}

void VqDragGroup::constructed() {
    graphics().beginFill(0, 0);
    graphics().drawRect(hitArea_.x(), hitArea_.y(), hitArea_.width(), hitArea_.height());
    graphics().endFill();
    strip_ = addChild(make<Sprite>());

    // Widens the window by the pages beyond the first: with 2 visible pages of 300 it is 600 long.
    const QPointF furtherPages = pointAt((visiblePages_ - 1) * pageStep(), 0);
    setClipWindow(QRectF({}, pageSize_).adjusted(0, 0, furtherPages.x(), furtherPages.y()));
}

void VqDragGroup::addItem(const Page& target) {
    if (std::ranges::count(pages_, target->id(), &VqDragTarget::id) > 0)
        throw std::invalid_argument(concat("参数target:DragTarget不能有相同的[ID]:", target->id()).toStdString());
    target->setPosition(pointAt(static_cast<double>(pages_.size()) * pageStep(), position_));
    pages_.push_back(target);
    strip_->addChild(target);
}

void VqDragGroup::removeAll() {
    // The order matters. `stopDrag` may start a slide if a finger is down, and `stopSlide` then
    // ends it before the pages go, because `restOn` would look up a page that no longer exists.
    stopDrag();
    stopSlide();
    strip_->removeChildren();
    pages_.clear();
}

void VqDragGroup::destroy() {
    removeAll();
    removeChildren();
}

void VqDragGroup::startDrag() {
    if (pages_.empty())
        return;
    addEventListener(PointerEvent::PRESS, this, &VqDragGroup::onPress);
    addEventListener(PointerEvent::RELEASE, this, &VqDragGroup::onRelease);
    addEventListener(PointerEvent::ROLL_OUT, this, &VqDragGroup::onRelease);
    // After a refill with fewer pages the strip may stand beyond the last one. With 3 pages shown
    // singly, a strip left at page index 4 comes back to index 2. A running slide is left to
    // finish by itself.
    if (!playing_)
        restOn(nearestIndex());
}

void VqDragGroup::stopDrag() {
    removeEventListener(PointerEvent::PRESS, this, &VqDragGroup::onPress);
    removeEventListener(PointerEvent::RELEASE, this, &VqDragGroup::onRelease);
    removeEventListener(PointerEvent::ROLL_OUT, this, &VqDragGroup::onRelease);
    strip_->stopDrag();
    // A drag cut short here counts as no swipe: the row goes to the nearest page.
    if (std::exchange(pressPoint_, std::nullopt))
        slideTo(nearestIndex());
}

void VqDragGroup::setSelectIndex(int index) {
    if (index < 0 || index >= std::ssize(pages_))
        throw std::out_of_range(concat("EmpyGroup selectIndex:", index, "超出范围").toStdString());
    stopSlide();
    // Set before `restOn`, which then sees no change and raises no event of its own. The event
    // below is thus the only one, and comes even if the index stays the same.
    selectedIndex_ = index;
    restOn(index);
    dispatchEvent(VqDragEvent{});
}

void VqDragGroup::setSelectIndexID(int id) {
    const auto page = std::ranges::find(pages_, id, &VqDragTarget::id);
    if (page == pages_.end())
        throw std::out_of_range(concat("ID未找到[ID]:", id).toStdString());
    setSelectIndex(static_cast<int>(page - pages_.begin()));
}

QPointF VqDragGroup::pointAt(double along, double across) const {
    return orientation_ == Qt::Horizontal ? QPointF(along, across) : QPointF(across, along);
}

int VqDragGroup::nearestIndex() const {
    return clamped(toInt32(std::round(progress())));
}

// A positive distance means a swipe towards later pages. With `rangePer_` 0.3, a forward swipe
// from page 1 to 1.8 turns to 2, since 0.8 is above 0.7, while 1.6 falls back to 1. Swiping back
// from page 2, 1.6 returns to 2 and 1.2 goes on to 1. The result may lie out of range; `slideTo`
// clamps it.
int VqDragGroup::indexAfterSwipe(double distance) const {
    if (distance == 0)
        return nearestIndex();
    const double earlierPage = std::floor(progress());
    const double threshold = distance > 0 ? 1 - rangePer_ : rangePer_;
    return toInt32(earlierPage) + (progress() - earlierPage > threshold ? 1 : 0);
}

void VqDragGroup::onPress() {
    stopSlide();
    pressPoint_ = pointerPosition();
    const int start = -dragScope / 2;
    // The rectangle has no extent across the paging direction, which holds the strip to one axis.
    // A `dragScope` of 20000 allows -10000 to 10000 along it.
    strip_->startDrag(QRectF(pointAt(start, 0), pointAt(start + dragScope, 0)));
}

void VqDragGroup::onRelease() {
    strip_->stopDrag();
    // Release and roll-out both arrive here. Taking the press point away lets only the first of
    // them start a slide, and a roll-out without a press does nothing.
    if (const auto pressPoint = std::exchange(pressPoint_, std::nullopt))
        slideTo(indexAfterSwipe(along(*pressPoint - pointerPosition())));
}

void VqDragGroup::stopSlide() {
    Tween::killTweensOf(strip_);
    playing_ = false;
}

// `playNext` and `playPrevious` count from the selection, which changes only at rest, so calling
// one twice during a slide aims at the same page.
void VqDragGroup::slideTo(int index) {
    stopSlide();
    if (pages_.empty())
        return;
    index = clamped(index);
    const QPointF target = pointAt(-index * pageStep(), 0);
    if (target == strip_->position()) {
        restOn(index);
        return;
    }
    playing_ = true;
    Tween::to(strip_, 0.6s, {.x = target.x(), .y = target.y()},
              {.onComplete = {this, [this, index] { restOn(index); }}});
}

void VqDragGroup::restOn(int index) {
    playing_ = false;
    strip_->setPosition(pointAt(-index * pageStep(), 0));
    // Needs a valid index. The id is stored even if the index is unchanged, as a refill may have
    // put another page there, and before the event, so that listeners read both values up to date.
    selectedId_ = pages_[index]->id();
    if (std::exchange(selectedIndex_, index) != index)
        dispatchEvent(VqDragEvent{});
}

} // namespace velquo
