#include "chat/view/chooser/EmotionPanels.h"

#include "app/resources/VqResUtils.h"
#include "configs/layout/VqUILayoutManager.h"
#include "platform/display/Bitmap.h"
#include "ui/VqButton.h"
#include "ui/VqImage.h"

namespace velquo {
namespace {

constexpr const auto& layout = VqUILayoutManager::chatView;
constexpr int PANEL_WIDTH = 588;
constexpr double PAGE_TURN_FRACTION = 0.7;
/// A finger that has moved this far in either direction is swiping.
constexpr double SWIPE_DISTANCE = 5;

} // namespace

VqChatEmotionItemView::VqChatEmotionItemView(SmileyVO smiley, SmileyCallback onPicked)
    : smiley_(std::move(smiley)), onPicked_(std::move(onPicked)) {
    addEventListener(PointerEvent::PRESS, this, [this](PointerEvent& press) { pressedAt_ = press.stagePosition; });
    addEventListener(PointerEvent::ROLL_OUT, this, [this] { pressedAt_.reset(); });
    addEventListener(PointerEvent::RELEASE, this, &VqChatEmotionItemView::onRelease);
}

void VqChatEmotionItemView::showPicture(std::shared_ptr<BitmapData> picture, const QRectF& place) {
    const auto bitmap = addChild(make<Bitmap>(std::move(picture), Smoothing::ON));
    bitmap->setPosition(place.topLeft());
    bitmap->setWidth(place.width());
    bitmap->setHeight(place.height());
}

void VqChatEmotionItemView::onRelease(const PointerEvent& release) {
    if (!pressedAt_)
        return;
    const QPointF travel = release.stagePosition - *pressedAt_;
    if (std::abs(travel.x()) < SWIPE_DISTANCE && std::abs(travel.y()) < SWIPE_DISTANCE)
        onPicked_(smiley_);
}

void VqChatEmotionPanelView::createChildren() {
    const auto ground = VqImage::create(groundSkin_, this);
    ground->setUiWidth(scaled(PANEL_WIDTH));
    setSize(ground->uiWidth(), ground->uiHeight());
    const QRectF area{{}, uiSize()};
    pager_ = addChild(make<VqDragGroup>(area, 1, area, 0, PAGE_TURN_FRACTION));
}

void VqChatEmotionPanelView::onSetData(std::span<const SmileyVO> smileys, const SmileyCallback& onPicked) {
    pager_->removeAll();
    for (int number = 0; !smileys.empty(); ++number) {
        const auto page = make<VqDragTarget>(number, uiWidth(), uiHeight());
        const auto onPage = smileys.first(std::min(itemsPerPage_, smileys.size()));
        for (int cell = 0; const SmileyVO& smiley : onPage)
            setUpItem(*page->addChild(make<VqChatEmotionItemView>(smiley, onPicked)), cell++);
        finishPage(*page);
        pager_->addItem(page);
        smileys = smileys.subspan(onPage.size());
    }
    pager_->startDrag();
}

QPoint VqChatSimlePanelView::cellPosition(int cell) {
    const QPoint margin = scaled(QPoint{15, 14});
    return margin + QPoint{cell % COLUMNS * (layout.getSmilePageItemWidth() + layout.getSmilePageItemWidthSpace()),
                           cell / COLUMNS * (layout.getSmilePageItemHeight() + layout.getSmilePageItemHeightSpace())};
}

void VqChatSimlePanelView::setUpItem(VqChatEmotionItemView& item, int cell) const {
    item.setPosition(cellPosition(cell));
    item.showPicture(VqResUtils::getSmileRes(item.smiley().iconUrl),
                     QRect{0, 0, layout.getSmilePageItemWidth(), layout.getSmilePageItemHeight()});
}

void VqChatSimlePanelView::finishPage(VqDragTarget& page) const {
    VqButton::create("c_p_2_1", "c_p_2_2", {}, &page, cellPosition(COLUMNS - 1).x(), bySizeClass(182, 361), onDelete_);
}

void VqChatMagicPanelView::setUpItem(VqChatEmotionItemView& item, int cell) const {
    const QSize size{layout.getMagicPageItemWidth(), layout.getMagicPageItemHeight()};
    const int inset = layout.getMagicPageItemMargin() / 2;
    item.setPosition(QPoint{cell % COLUMNS * size.width(), cell / COLUMNS * size.height()});
    item.showPicture(VqResUtils::getMagicRes(item.smiley().iconUrl),
                     QRect{{}, size}.adjusted(inset, inset, -inset, -inset));
}

} // namespace velquo
