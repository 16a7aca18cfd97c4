#pragma once

#include "chat/ChatVO.h"
#include "platform/events/WorkByTurns.h"
#include "ui/VqSprite.h"

#include <deque>

namespace velquo {

class IChatItemView;
class VqScrollList;
class VqVBox;

/// The message list: the latest messages, the only-teacher filter and the count of unread messages.
///
/// Items are built a few at a time, turn by turn of the event loop, so that a flood of costly messages leaves the
/// thread free between them; the text of a long one is laid out over several turns, and a message that later ones
/// push out of the list before its turn is never built.
class VqChatOutputView : public VqSprite {
public:
    static constexpr int CHAT_MAX_NUM = 20;

    /// Hears the unread count whenever a message or `clear` changes it.
    Callback<int> unreadFunc;

    void addItem(const ChatShowVO& record);
    void clear();
    /// For the button that shows the count, which needs no telling.
    void onClearUnread() { unreadCount_ = 0; }

    /// Whether messages still wait for their items.
    [[nodiscard]] bool isListing() const { return !queued_.empty(); }

    bool isOnlyTeacher() const { return isOnlyTeacher_; }
    void setIsOnlyTeacher(bool onlyTeacher);

    void destroy() override;

protected:
    void createChildren() override;

private:
    void setUnreadCount(int count);
    bool passesFilter(const ChatShowVO& record) const;
    void show(const std::shared_ptr<IChatItemView>& item, const ChatShowVO& record);
    void queue(const ChatShowVO& record);
    /// Does the next step of the first queued message whole: filling its item, laying out some of its text, or placing
    /// it in the list.
    void buildNext();
    [[nodiscard]] bool hasQueued() const { return !queued_.empty() && !destroyed(); }
    void relist();
    void redraw();

    /// Oldest first, whatever the filter.
    std::deque<ChatShowVO> records_;
    /// Those that pass the filter and have no item in the list yet, oldest first.
    std::deque<ChatShowVO> queued_;
    /// The item of the first of them, while its text is laid out turn by turn.
    std::shared_ptr<IChatItemView> building_;
    bool isLaidOut_ = false;
    bool isOnlyTeacher_ = false;
    int unreadCount_ = 0;
    std::shared_ptr<VqScrollList> scrollList_;
    std::shared_ptr<VqVBox> box_;
    /// In turns of their own, after the painting of the step before: each step may take half a frame.
    WorkByTurns listing_{this, &VqChatOutputView::buildNext, &VqChatOutputView::hasQueued, NextTurn::AfterPainting};
};

} // namespace velquo
