/*
 * Pages through a list of users, twelve to a page in six rows of two. An update keeps its own copy
 * of the list, brings the number of pages in line and fills those near the one that shows; drags
 * and releases fill again from that copy. Rows and pages use only the first users of the span they
 * get, and a short or empty span hides the items and rows left over.
 */
#include "view/mview/list/VqUserGroupView.h"

#include "ui/VqBoxes.h"
#include "view/main/Dividers.h"
#include "view/mview/list/VqListUserItemView.h"

namespace velquo {
namespace {

constexpr auto& layout = VqUILayoutManager::ulistView;
constexpr int PAGE_GAP = 10;

/// The users from an index on.
UserSpan from(UserSpan users, std::size_t index) {
    // A subspan must not start past the end: with 13 users, index 14 becomes 13 and gives an empty
    // span.
    return users.subspan(std::min(index, users.size()));
}

} // namespace

void VqListUserTwoItemView::createChildren() {
    addChild(make<VqListLine>())->setX(layout.getLeftSpace());
    double x = layout.getLeftSpace();
    for (auto& item : items_) {
        item = addChild(make<VqListUserItemView>());
        item->setX(x);
        // The last pass leaves the row's size, with no space after the last item: from 10, with
        // items of 50 and a space of 6, the width is 116.
        setSize(x + item->uiWidth(), item->uiHeight());
        x += item->uiWidth() + layout.getItemMiddleSpace();
    }
    setVisible(false);
}

void VqListUserTwoItemView::update(UserSpan users) {
    setVisible(!users.empty());
    for (std::size_t index = 0; index < ITEMS; ++index) {
        if (index < users.size())
            items_[index]->update(*users[index]);
        else
            items_[index]->clear();
    }
}

void VqListUserPageView::createChildren() {
    box_ = addChild(make<VqVBox>());
    box_->setSpace(layout.getItemTopSpace());
}

void VqListUserPageView::update(UserSpan users) {
    for (std::size_t row = 0; row < PAGE_MAX_ITEM; ++row) {
        if (row == rows_.size())
            box_->addElement(rows_.emplace_back(make<VqListUserTwoItemView>()));
        rows_[row]->update(from(users, row * VqListUserTwoItemView::ITEMS));
    }
}

void VqUserGroupView::createChildren() {
    const QRectF page(0, 0, VqUIUlistLayout::width + PAGE_GAP, VqUIUlistLayout::height);
    pager_ = addChild(make<VqDragGroup>(page, 1, page, 0, 0.7));
    // Swipes in quick succession carry the row on without letting it rest on a page.
    for (const EventType type : {VqDragEvent::DRAG_EVENT, PointerEvent::RELEASE, PointerEvent::ROLL_OUT})
        pager_->addEventListener(type, this, &VqUserGroupView::fillNearPages);
}

void VqUserGroupView::update(UserSpan users) {
    users_.assign(users.begin(), users.end());
    // Rounds up: 25 users need (25 + 11) / 12 = 3 pages.
    showPages((users.size() + PAGE_ITEMS - 1) / PAGE_ITEMS);
    fillNearPages();
}

void VqUserGroupView::fillNearPages() {
    const auto shown = static_cast<std::size_t>(pager_->nearestIndex());
    // At page 0 the loop starts at 0, as one less would wrap round in an unsigned type. Pages kept
    // beyond the end of the list get an empty span.
    for (std::size_t page = shown > 0 ? shown - 1 : 0; page <= shown + 1 && page < pages_.size(); ++page)
        pages_[page]->update(from(users_, page * PAGE_ITEMS));
}

void VqUserGroupView::destroy() {
    pager_->destroy();
    VqSprite::destroy();
}

void VqUserGroupView::showPages(std::size_t count) {
    if (count == pager_->source().size())
        return;
    // The pages are used again from pages_, so the pager must not destroy them when it removes
    // them.
    for (const auto& page : pager_->source())
        page->setDontDestroy(true);
    pager_->removeAll();

    while (pages_.size() < count)
        pages_.push_back(
            make<VqListUserPageView>(static_cast<int>(pages_.size()), VqUIUlistLayout::width, VqUIUlistLayout::height));
    for (std::size_t index = 0; index < count; ++index)
        pager_->addItem(pages_[index]);
    pager_->startDrag();
}

} // namespace velquo
