#pragma once

#include "chat/ChatVO.h"
#include "ui/VqSprite.h"
#include "view/left/HeadIcon.h"

namespace velquo {

class RichTextEx;
class RoundHead;
class VqScale9Image;

/// An entry of the message list.
class IChatItemView : public VqSprite {
public:
    /// Fills the item, once, and gives it its height.
    virtual void update(const ChatShowVO& record) = 0;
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
    void userIcon(const ChatShowVO& record) override { head_->setUserId(record.userId); }

private:
    /// Gives the bubble's place.
    QRectF addBubble(const ChatShowVO& record);
    void addTime(const ChatShowVO& record, const QRectF& bubble, double y);
    void addName(const ChatShowVO& record, double y);

    std::shared_ptr<VqChatItemHeadIconView> head_;
    std::shared_ptr<RichTextEx> text_;
};

/// The base of the entries that are one line of text on a plain strip.
class ChatStripItemView : public IChatItemView {
protected:
    void createChildren() override;
    /// Sets the text in the colour, and makes the strip as high as the text needs but at least `minHeight`.
    void fill(const QString& markup, const QString& color, int minHeight = 0);

private:
    std::shared_ptr<VqScale9Image> strip_;
    std::shared_ptr<RichTextEx> text_;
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
