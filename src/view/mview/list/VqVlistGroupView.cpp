/*
 * Lays out one card per user in a single row and slides it page by page. The row's size is that of
 * one page, not of all its cards, and the page step builds on that.
 */
#include "view/mview/list/VqVlistGroupView.h"

#include "configs/layout/VqUILayoutManager.h"
#include "platform/base/Numbers.h"
#include "platform/time/Tween.h"
#include "session/user/UserVO.h"
#include "view/mview/parts/VqUserNameView.h"

namespace velquo {

void VqVlistItemView::createChildren() {
    const auto ground = VqImage::create("u_1_1", this);
    storeUiSize(ground->uiWidth(), ground->uiHeight());
    VqImage::create("u_1_6", this)->setPosition(VqUILayoutManager::userUpView.getTeacherViewDefaultPhotoXY());
    addChild(make<VqUserNameView>())->setName(user_->role, user_->nickName);
    addEventListener(PointerEvent::CLICK, this, [this] { onItemClickFunc(user_); });
}

void VqVlistGroupView::update(const std::vector<std::shared_ptr<UserVO>>& users) {
    // A slide still running would go on moving the row with its new cards.
    Tween::killTweensOf(this);
    removeChildren();
    setX(0);
    pageCount_ = currentPage_ = 0;
    if (users.empty()) {
        setSize(0, 0);
        return;
    }

    const int gap = VqUILayoutManager::vlistView.getItemSpace();
    const int margin = gap / 2;
    QSize cardSize;
    for (const auto& user : users) {
        const auto card = make<VqVlistItemView>(user);
        cardSize = card->uiSize();
        // The number of children is the new card's index, as the card is added only afterwards.
        card->setX(margin + numChildren() * (cardSize.width() + gap));
        card->onItemClickFunc = onItemClick_;
        addChild(card);
    }

    const int pitch = cardSize.width() + gap;
    // With a stage 1000 wide, the row at 100 and a pitch of 200, 4 cards fit, and 9 cards make 3
    // pages. The row's x has to be 0 by now, or the offset of an old page would count as room. The
    // minimum of 1 keeps the next division from dividing by zero.
    const int cardsPerPage = std::max(1, toInt32((DeviceInfo::stageWidth - localToGlobal({}).x()) / pitch));
    pageCount_ = (numChildren() + cardsPerPage - 1) / cardsPerPage;
    setSize(cardsPerPage * pitch, cardSize.height());
}

void VqVlistGroupView::setCurrentPageNumber(int page) {
    // With pages 800 wide, page 2 lies at x -1600; a call for the current page starts no slide.
    if (std::exchange(currentPage_, page) != page)
        Tween::to(this, 0.5s, {.x = -page * uiWidth()});
}

} // namespace velquo
