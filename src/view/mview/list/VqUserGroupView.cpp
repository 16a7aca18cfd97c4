#include "view/mview/list/VqUserGroupView.h"

#include "ui/VqBoxes.h"
#include "view/mview/list/VqListUserItemView.h"
#include "view/mview/parts/Dividers.h"

namespace velquo {
namespace {

constexpr auto& layout = VqUILayoutManager::ulistView;
constexpr int PAGE_GAP = 10;

/// Fills each view with the next `share` users.
template <typename Views>
void deal(UserSpan users, const Views& views, std::size_t share) {
    for (const auto& view : views) {
        view->update(users);
        users = users.subspan(std::min(share, users.size()));
    }
}

} // namespace

void VqListUserTwoItemView::createChildren() {
    addChild(make<VqListLine>())->setX(layout.getLeftSpace());
    double x = layout.getLeftSpace();
    for (auto& item : items_) {
        item = addChild(make<VqListUserItemView>());
        item->setX(x);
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
    const auto box = addChild(make<VqVBox>());
    box->setSpace(layout.getItemTopSpace());
    for (auto& row : rows_) {
        row = make<VqListUserTwoItemView>();
        box->addElement(row);
    }
}

void VqListUserPageView::update(UserSpan users) {
    deal(users, rows_, VqListUserTwoItemView::ITEMS);
}

void VqUserGroupView::createChildren() {
    const QRectF page(0, 0, VqUIUlistLayout::width + PAGE_GAP, VqUIUlistLayout::height);
    pager_ = addChild(make<VqDragGroup>(page, 1, page, 0, 0.7));
}

void VqUserGroupView::update(UserSpan users) {
    showPages((users.size() + PAGE_ITEMS - 1) / PAGE_ITEMS);
    deal(users, pages_, PAGE_ITEMS);
}

void VqUserGroupView::destroy() {
    pager_->destroy();
    VqSprite::destroy();
}

void VqUserGroupView::showPages(std::size_t count) {
    if (count == pager_->source().size())
        return;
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
