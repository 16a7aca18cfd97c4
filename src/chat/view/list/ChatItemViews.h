#pragma once

#include "chat/ChatVO.h"
#include "ui/VqSprite.h"
#include "view/left/HeadIcon.h"

namespace velquo {

class RichTextEx;
class TurnBudget;
class RoundHead;
class VqScale9Image;

/// An entry of the message list. It is built in steps, so that the list can lay out a long text over several turns.
class IChatItemView : public VqSprite {
public:
    /// Fills the item, once.
    virtual void update(const ChatShowVO& record) = 0;
    /// Lays out more of the text while the budget lasts, and says whether all that the item shows is laid out.
    virtual bool layOutWithin(const TurnBudget& budget) = 0;
    /// Gives the item its height and places its parts, once its text is laid out.
    virtual void arrange() = 0;
    /// Follows when the item is in the list, from where it can ask for the sender's photo.
    virtual void userIcon(const ChatShowVO& /*record*/) {}
};

/// A sender's photo in the ring of their role. It lies above and left of its origin.
class VqChatItemHeadIconView : public VqSprite, public IVqSetHeadIcon {
public:
    explicit VqChatItemHeadIconView(UserRoleType role) : role_(role) {}

    /// Asks for the user's photo, which works only on the stage.
    void setUserId(int userId) { headIcon_->setUserId(userId); }
    void setHeadBitmap(std::shared_ptr<BitmapData> photo) override;

protected:
    void createChildren() override;

private:
    UserRoleType role_;
    std::shared_ptr<HeadIcon> headIcon_;
    std::shared_ptr<RoundHead> head_;
};

/// A message in a bubble, with its sender and time: the own ones point right, the others' left.
class VqChatItemView : public IChatItemView {
public:
    void update(const ChatShowVO& record) override;
    bool layOutWithin(const TurnBudget& budget) override;
    void arrange() override;
    void userIcon(const ChatShowVO& record) override { head_->setUserId(record.userId); }

private:
    /// Gives the bubble's place.
    QRectF addBubble();
    void addTime(const QRectF& bubble, double y);
    void addName(double y);

    ChatShowVO record_;
    std::shared_ptr<VqChatItemHeadIconView> head_;
    std::shared_ptr<RichTextEx> text_;
};

/// The base of the entries that are one line of text on a plain strip.
class ChatStripItemView : public IChatItemView {
public:
    bool layOutWithin(const TurnBudget& budget) override;
    /// Makes the strip as high as the text needs, but at least the height that `fill` gave.
    void arrange() override;

protected:
    void createChildren() override;
    /// Sets the text in the colour.
    void fill(const QString& markup, const QString& color, int minHeight = 0);

private:
    std::shared_ptr<VqScale9Image> strip_;
    std::shared_ptr<RichTextEx> text_;
    int minHeight_ = 0;
};

/// Confirms a mark that the own user has set.
class ChatMaskItemView : public ChatStripItemView {
public:
    void update(const ChatShowVO& record) override;
};

/// A tip of the server, or the answer to a call of the assistant.
class ChatDownTimeItemView : public ChatStripItemView {
public:
    void update(const ChatShowVO& record) override;
};

} // namespace velquo
