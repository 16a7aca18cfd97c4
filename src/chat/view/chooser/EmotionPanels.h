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

protected:
    void showPicture(std::shared_ptr<BitmapData> picture, const QRectF& place);

private:
    void onRelease(const PointerEvent& release);

    SmileyVO smiley_;
    SmileyCallback onPicked_;
    std::optional<QPointF> pressedAt_;
};

/// A smiley that goes into the text.
class VqChatSimleItemView : public VqChatEmotionItemView {
public:
    using VqChatEmotionItemView::VqChatEmotionItemView;

protected:
    void createChildren() override;
};

/// A magic smiley, which plays on every screen of the class.
class VqChatMagicItemView : public VqChatEmotionItemView {
public:
    using VqChatEmotionItemView::VqChatEmotionItemView;

protected:
    void createChildren() override;
};

/// A page of smileys in four rows of twelve, whose last cell is the delete key.
class VqChatSmilePageView : public VqDragTarget {
public:
    static constexpr std::size_t ITEMS = 47;

    using VqDragTarget::VqDragTarget;
    void onSetData(std::span<const SmileyVO> smileys, const SmileyCallback& onPicked, const Callback<>& onDelete);

private:
    static constexpr int COLUMNS = 12;

    static QPoint cellPosition(int cell);
};

/// A page of magic smileys in two rows of five.
class VqChatMagicPageView : public VqDragTarget {
public:
    static constexpr std::size_t ITEMS = 10;

    using VqDragTarget::VqDragTarget;
    void onSetData(std::span<const SmileyVO> smileys, const SmileyCallback& onPicked);

private:
    static constexpr int COLUMNS = 5;
};

/// The base of the chooser's two panels: a catalogue in pages that are swiped sideways.
class VqChatEmotionPanelView : public VqSprite {
public:
    void onSetData(std::span<const SmileyVO> smileys, const SmileyCallback& onPicked);

protected:
    VqChatEmotionPanelView(QString groundSkin, std::size_t itemsPerPage)
        : groundSkin_(std::move(groundSkin)), itemsPerPage_(itemsPerPage) {}

    void createChildren() override;
    [[nodiscard]] virtual std::shared_ptr<VqDragTarget> makePage(int number, std::span<const SmileyVO> smileys,
                                                                 const SmileyCallback& onPicked) const = 0;

private:
    QString groundSkin_;
    std::size_t itemsPerPage_;
    std::shared_ptr<VqDragGroup> pager_;
};

/// The smileys for the text, with a delete key on every page.
class VqChatSimlePanelView : public VqChatEmotionPanelView {
public:
    explicit VqChatSimlePanelView(Callback<> onDelete)
        : VqChatEmotionPanelView("c_p_1_1", VqChatSmilePageView::ITEMS), onDelete_(std::move(onDelete)) {}

private:
    std::shared_ptr<VqDragTarget> makePage(int number, std::span<const SmileyVO> smileys,
                                           const SmileyCallback& onPicked) const override;

    Callback<> onDelete_;
};

/// The magic smileys.
class VqChatMagicPanelView : public VqChatEmotionPanelView {
public:
    VqChatMagicPanelView() : VqChatEmotionPanelView("c_p_5_1", VqChatMagicPageView::ITEMS) {}

private:
    std::shared_ptr<VqDragTarget> makePage(int number, std::span<const SmileyVO> smileys,
                                           const SmileyCallback& onPicked) const override;
};

} // namespace velquo
