/*
 * Shows catalogues of smileys as grids on pages that are dragged sideways. A panel's onSetData
 * cuts the catalogue into pages and has makePage build them; a page places its items, and an item
 * compares press and release to decide whether it was picked. The pick callback is handed down
 * from panel to page to item. The panel's children must exist before onSetData, which fills the
 * pager made in createChildren.
 */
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
    // Leaving the item forgets the press, so a finger that comes back before its release picks
    // nothing.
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
    // The axes are judged separately and both must stay below 5: a travel of (4, 4) still picks,
    // one of (5, 0) does not.
    if (std::abs(travel.x()) < SWIPE_DISTANCE && std::abs(travel.y()) < SWIPE_DISTANCE)
        onPicked_(smiley_);
}

void VqChatSimleItemView::createChildren() {
    showPicture(VqResUtils::getSmileRes(smiley().iconUrl),
                QRect{0, 0, layout.getSmilePageItemWidth(), layout.getSmilePageItemHeight()});
}

void VqChatMagicItemView::createChildren() {
    // Half the margin comes off at either side: with a margin of 10, a cell 100 wide shows a
    // picture 90 wide that starts at 5. The cells themselves touch, so this inset makes the gap
    // between pictures.
    const int inset = layout.getMagicPageItemMargin() / 2;
    showPicture(VqResUtils::getMagicRes(smiley().iconUrl),
                QRect{0, 0, layout.getMagicPageItemWidth(), layout.getMagicPageItemHeight()}.adjusted(inset, inset,
                                                                                                      -inset, -inset));
}

void VqChatSmilePageView::onSetData(std::span<const SmileyVO> smileys, const SmileyCallback& onPicked,
                                    const Callback<>& onDelete) {
    // Fills the cells from 0. With at most ITEMS smileys the last one used is 46, which leaves
    // cell 47, the twelfth of the fourth row, to the delete key; a longer span would run into it.
    for (int cell = 0; const SmileyVO& smiley : smileys)
        addChild(make<VqChatSimleItemView>(smiley, onPicked))->setPosition(cellPosition(cell++));
    // Only x comes from the grid; y has a figure of its own for the size class.
    VqButton::create("c_p_2_1", "c_p_2_2", {}, this, cellPosition(COLUMNS - 1).x(), bySizeClass(182, 361), onDelete);
}

QPoint VqChatSmilePageView::cellPosition(int cell) {
    const QPoint margin = scaled(QPoint{15, 14});
    // Cells run row by row. Cell 13 gives column 13 % 12 = 1 and row 13 / 12 = 1, so it is the
    // second cell of the second row.
    return margin + QPoint{cell % COLUMNS * (layout.getSmilePageItemWidth() + layout.getSmilePageItemWidthSpace()),
                           cell / COLUMNS * (layout.getSmilePageItemHeight() + layout.getSmilePageItemHeightSpace())};
}

void VqChatMagicPageView::onSetData(std::span<const SmileyVO> smileys, const SmileyCallback& onPicked) {
    const QSize cell{layout.getMagicPageItemWidth(), layout.getMagicPageItemHeight()};
    for (int index = 0; const SmileyVO& smiley : smileys) {
        addChild(make<VqChatMagicItemView>(smiley, onPicked))
            ->setPosition(QPoint{index % COLUMNS * cell.width(), index / COLUMNS * cell.height()});
        ++index;
    }
}

void VqChatEmotionPanelView::createChildren() {
    const auto ground = VqImage::create(groundSkin_, this);
    ground->setUiWidth(scaled(PANEL_WIDTH));
    // The size is read back once the ground has its final width, because makePage hands the
    // panel's size on to the pages.
    setSize(ground->uiWidth(), ground->uiHeight());
    const QRectF area{{}, uiSize()};
    pager_ = addChild(make<VqDragGroup>(area, 1, area, 0, PAGE_TURN_FRACTION));
}

void VqChatEmotionPanelView::onSetData(std::span<const SmileyVO> smileys, const SmileyCallback& onPicked) {
    // Clearing first lets a second call replace the catalogue and not add to it.
    pager_->removeAll();
    for (int number = 0; !smileys.empty(); ++number) {
        // The last page may be short, and asking a span for more than it holds is undefined. With
        // 47 to a page, 100 smileys make pages of 47, 47 and 6; an empty catalogue makes none.
        const auto onPage = smileys.first(std::min(itemsPerPage_, smileys.size()));
        pager_->addItem(makePage(number, onPage, onPicked));
        smileys = smileys.subspan(onPage.size());
    }
    pager_->startDrag();
}

std::shared_ptr<VqDragTarget> VqChatSimlePanelView::makePage(int number, std::span<const SmileyVO> smileys,
                                                             const SmileyCallback& onPicked) const {
    const auto page = make<VqChatSmilePageView>(number, uiWidth(), uiHeight());
    page->onSetData(smileys, onPicked, onDelete_);
    return page;
}

std::shared_ptr<VqDragTarget> VqChatMagicPanelView::makePage(int number, std::span<const SmileyVO> smileys,
                                                             const SmileyCallback& onPicked) const {
    const auto page = make<VqChatMagicPageView>(number, uiWidth(), uiHeight());
    page->onSetData(smileys, onPicked);
    return page;
}

} // namespace velquo
