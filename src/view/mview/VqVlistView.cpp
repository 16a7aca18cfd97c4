/*
 * Shows users as a row of cards, one page at a time, with a dot for each page beneath when there
 * are at least two. An update fills the row, cuts the mask to one page and starts at the first; a
 * tap on a dot slides the row to that page. A pick or a tap elsewhere runs hide, and the end of
 * that slide empties the row and reports the close.
 */
#include "view/mview/VqVlistView.h"

#include "app/VqViewManager.h"
#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/mui/KxUIDrawUtils.h"
#include "platform/time/Tween.h"

namespace velquo {
namespace {

constexpr auto& layout = VqUILayoutManager::vlistView;

} // namespace

void VqVlistView::createChildren() {
    setPosition(layout.getListXY().transposed());
    strip_ = addChild(make<VqVlistGroupView>());
    strip_->setOnItemClick({this, &VqVlistView::onPicked});
    window_ = addChild(make<Shape>());
    strip_->setMask(window_);
    dotBar_ = addChild(make<VqSprite>());
    VqViewManager::vlistView = shared(this);
}

void VqVlistView::update(const std::vector<std::shared_ptr<UserVO>>& users) {
    strip_->update(users);
    // The mask has to follow the row's own update, which sets the row's size to one page rather
    // than to all its cards.
    KxUIDrawUtils::drawRect(*window_, strip_->uiWidth(), strip_->uiHeight());
    buildDots();
    // The row already stands on page 0 after its update, so this call only paints the dots.
    showPage(0);

    setMouseEnabled(true);
    setMouseChildren(true);
    outsideTap_.watch();
}

void VqVlistView::hide() {
    setMouseEnabled(false);
    setMouseChildren(false);
    outsideTap_.stopWatching();
    dotBar_->removeChildren();
    // The right edge of the last card ends at x 0, whichever page the row started from.
    Tween::to(strip_, 0.5s, {.x = -strip_->localBounds().right()}, {.onComplete = {this, &VqVlistView::onSlidAway}});
}

void VqVlistView::buildDots() {
    dots_.clear();
    dotBar_->removeChildren();
    if (strip_->pageCount() < 2)
        return;

    const int pitch = layout.getNativeBarButtonGap() + 2 * layout.getNativeBarButtonRadius();
    for (int page = 0; page < strip_->pageCount(); ++page) {
        const auto& dot = dots_.emplace_back(dotBar_->addChild(make<Sprite>()));
        dot->setX(page * pitch);
        dot->addEventListener(PointerEvent::CLICK, this, [this, page] { showPage(page); });
    }
    // With 3 pages, a gap of 10 and a radius of 5, the pitch is 20 and the bar 50 wide, as no gap
    // follows the last dot.
    const int barWidth = strip_->pageCount() * pitch - layout.getNativeBarButtonGap();
    dotBar_->setPosition((strip_->uiWidth() - barWidth) / 2.0, strip_->uiHeight() + layout.getNativeBarTopGap());
}

void VqVlistView::showPage(int page) {
    strip_->setCurrentPageNumber(page);
    const int radius = layout.getNativeBarButtonRadius();
    for (int index = 0; const auto& dot : dots_) {
        const bool selected = index++ == page;
        Graphics& graphics = dot->graphics();
        graphics.clear();
        if (!selected)
            graphics.lineStyle(2, 0xD6D6D6);
        graphics.beginFill(selected ? 0x25AFD5 : 0xFFFFFF);
        graphics.drawCircle(radius, radius, radius);
    }
}

void VqVlistView::onPicked(std::shared_ptr<UserVO> user) {
    hide();
    onItemClick_(std::move(user));
}

void VqVlistView::onSlidAway() {
    strip_->removeAllChild();
    onClosed_();
}

} // namespace velquo
