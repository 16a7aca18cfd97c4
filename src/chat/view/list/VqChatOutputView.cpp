/*
 * Turns chat records into list entries step by step. A record is kept in records_ and, if it
 * passes the filter, waits in queued_ until buildNext has made, laid out and shown its item.
 * Clearing and a change of the filter both go through relist, which drops the built items and
 * queues the kept records afresh. building_ and isLaidOut_ describe the item of the first record
 * in queued_, so code that removes that record must reset both.
 */
#include "chat/view/list/VqChatOutputView.h"

#include "chat/view/list/ChatItemViews.h"
#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/core/KxApp.h"
#include "platform/events/TurnBudget.h"
#include "ui/VqBoxes.h"
#include "ui/drag/VqScrollList.h"

namespace velquo {
namespace {

std::shared_ptr<IChatItemView> makeItem(ChatContentType type) {
    switch (type) {
    case ChatContentType::CHAT_TYPE_BIAO_ZHU: return make<ChatMaskItemView>();
    case ChatContentType::CHAT_TYPE_AT_VELQUO:
    case ChatContentType::DOWN_TYPE_TIEM: return make<ChatDownTimeItemView>();
    default: return make<VqChatItemView>();
    }
}

} // namespace

void VqChatOutputView::createChildren() {
    const auto& layout = VqUILayoutManager::chatView;
    const QPoint origin = layout.getChatOutputBoxXY();
    scrollList_ = addChild(make<VqScrollList>(VqUIRightViewLayout::width, layout.getToolBarY() - 2 * origin.y(),
                                              VqScrollList::Options{.showBg = true, .showBar = true}));
    scrollList_->setY(origin.y());

    box_ = make<VqVBox>();
    box_->setX(origin.x());
    box_->setHeadSpace(layout.getChatOutputHeadOffsetY());
    box_->setSpace(layout.getChatOutputBoxSpace());
    scrollList_->addListItem(box_);
}

void VqChatOutputView::destroy() {
    scrollList_->destroy();
    VqSprite::destroy();
}

void VqChatOutputView::addItem(const ChatShowVO& record) {
    // A message that the filter hides counts as unread too; while the right region is shown, the
    // count stays at 0.
    setUnreadCount(VqUIRightViewLayout::isShown() ? 0 : unreadCount_ + 1);
    if (std::ssize(records_) == CHAT_MAX_NUM)
        records_.pop_front();
    records_.push_back(record);
    if (passesFilter(record))
        queue(record);
}

void VqChatOutputView::clear() {
    setUnreadCount(0);
    records_.clear();
    relist();
}

void VqChatOutputView::setIsOnlyTeacher(bool onlyTeacher) {
    isOnlyTeacher_ = onlyTeacher;
    relist();
}

void VqChatOutputView::setUnreadCount(int count) {
    // The new count is stored before unreadFunc runs, and setting an equal count calls nothing.
    if (std::exchange(unreadCount_, count) != count)
        unreadFunc(count);
}

bool VqChatOutputView::passesFilter(const ChatShowVO& record) const {
    return !isOnlyTeacher_ || record.roldId == UserRoleType::TEACHER ||
           record.contentType == ChatContentType::CHAT_TYPE_BIAO_ZHU;
}

void VqChatOutputView::show(const std::shared_ptr<IChatItemView>& item, const ChatShowVO& record) {
    if (box_->numChildren() == CHAT_MAX_NUM)
        box_->removeChildAt(0);
    item->arrange();
    box_->addElement(item);
    // Comes after addElement, since the photo can be asked for only on the stage.
    item->userIcon(record);
    KxApp::render().callLater({this, &VqChatOutputView::redraw});
}

void VqChatOutputView::queue(const ChatShowVO& record) {
    // With 20 waiting, the oldest goes before the new one enters. Its half-built item goes with
    // it, and a leftover isLaidOut_ would let the next item be shown without its layout.
    if (std::ssize(queued_) == CHAT_MAX_NUM) {
        queued_.pop_front();
        building_.reset();
        isLaidOut_ = false;
    }
    queued_.push_back(record);
    listing_.askForTurn();
}

// Needs a queued record, which hasQueued checks. Even a short text takes three calls: create and
// fill, lay out, show. The record leaves queued_ only in the last, so isListing stays true until
// then.
void VqChatOutputView::buildNext() {
    if (!building_) {
        building_ = makeItem(queued_.front().contentType);
        building_->update(queued_.front());
    } else if (!isLaidOut_) {
        isLaidOut_ = building_->layOutWithin(TurnBudget{});
    } else {
        show(std::exchange(building_, nullptr), queued_.front());
        queued_.pop_front();
        isLaidOut_ = false;
    }
}

void VqChatOutputView::relist() {
    box_->removeAllChild();
    queued_.clear();
    building_.reset();
    isLaidOut_ = false;
    for (const ChatShowVO& record : records_) {
        if (passesFilter(record))
            queue(record);
    }
    // Needed even when nothing is queued, as no show then follows to ask for it.
    KxApp::render().callLater({this, &VqChatOutputView::redraw});
}

void VqChatOutputView::redraw() {
    if (destroyed())
        return;
    // An invisible fill lets the finger scroll from the gaps between the items too.
    Graphics& fill = box_->graphics();
    // The old fill goes first, so that it has no part in the bounds measured next.
    fill.clear();
    const double bottom = box_->localBounds().bottom();
    fill.beginFill(0, 0);
    fill.drawRect(-box_->x(), 0, VqUIRightViewLayout::width, bottom);
    fill.endFill();
    scrollList_->redrawList();
}

} // namespace velquo
