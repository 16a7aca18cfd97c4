#pragma once

#include "chat/smiley/SmileyVO.h"
#include "ui/drag/VqDragGroup.h"

#include <optional>
#include <span>

namespace velquo {

class BitmapData;

using SmileyCallback = Callback<const SmileyVO&>;

/// One picture of the chooser. A finger that swipes over it picks nothing.
class VqChatEmotionItemView : public VqSprite {
public:
    VqChatEmotionItemView(SmileyVO smiley, SmileyCallback onPicked);

    const SmileyVO& smiley() const { return smiley_; }
    void showPicture(std::shared_ptr<BitmapData> picture, const QRectF& place);

private:
    void onRelease(const PointerEvent& release);

    SmileyVO smiley_;
    SmileyCallback onPicked_;
    std::optional<QPointF> pressedAt_;
};

/// The base of the chooser's two panels: a catalogue in pages that are swiped sideways.
class VqChatEmotionPanelView : public VqSprite {
public:
    void onSetData(std::span<const SmileyVO> smileys, const SmileyCallback& onPicked);

protected:
    VqChatEmotionPanelView(QString groundSkin, std::size_t itemsPerPage)
        : groundSkin_(std::move(groundSkin)), itemsPerPage_(itemsPerPage) {}

    void createChildren() override;
    /// Gives the item in that cell of its page its place and its picture.
    virtual void setUpItem(VqChatEmotionItemView& item, int cell) const = 0;
    virtual void finishPage(VqDragTarget& /*page*/) const {}

private:
    QString groundSkin_;
    std::size_t itemsPerPage_;
    std::shared_ptr<VqDragGroup> pager_;
};

/// The smileys, in four rows of twelve; the last cell of each page is the delete key.
class VqChatSimlePanelView : public VqChatEmotionPanelView {
public:
    explicit VqChatSimlePanelView(Callback<> onDelete)
        : VqChatEmotionPanelView("c_p_1_1", 4 * COLUMNS - 1), onDelete_(std::move(onDelete)) {}

private:
    static constexpr int COLUMNS = 12;

    void setUpItem(VqChatEmotionItemView& item, int cell) const override;
    void finishPage(VqDragTarget& page) const override;
    static QPoint cellPosition(int cell);

    Callback<> onDelete_;
};

/// The magic smileys, in two rows of five.
class VqChatMagicPanelView : public VqChatEmotionPanelView {
public:
    VqChatMagicPanelView() : VqChatEmotionPanelView("c_p_5_1", 2 * COLUMNS) {}

private:
    static constexpr int COLUMNS = 5;

    void setUpItem(VqChatEmotionItemView& item, int cell) const override;
};

} // namespace velquo
