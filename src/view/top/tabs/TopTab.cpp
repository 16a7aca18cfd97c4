/*
 * Draws the centre tabs and reports presses on them. The four items are made once, with their
 * listeners, and updateTab() refills the row with the offered ones, so an item keeps its highlight
 * across updates. A press highlights the item and, if its tab is among the offered ones, sends the
 * matching record out as an event.
 */
#include "view/top/tabs/TopTab.h"

#include "configs/layout/VqUILayoutManager.h"
#include "ui/VqBoxes.h"
#include "ui/VqButton.h"
#include "ui/VqLabel.h"

#include <stdexcept>

namespace velquo {
namespace {

constexpr const VqTopTabLayout& layout = VqUILayoutManager::topTabView;
constexpr Rgb TEXT_COLOR = 0x666666;
constexpr Rgb SELECTED_TEXT_COLOR = 0x2ABBE4;

} // namespace

TopTabItem::TopTabItem(TopTabType id, const QString& upSkin, const QString& downSkin, const QString& text)
    : id_(id),
      image_(VqButton::create(upSkin, downSkin, {}, this)),
      label_(VqLabel::create(text, 0, 0, this, 0, 0, layout.getTabFontSize(), TEXT_COLOR)) {
    setMouseChildren(false);

    const int gap = VqUILayoutManager::getTextGap();
    // The label is at least as wide as the picture and centred under it. For a picture 40 wide,
    // text 50 and gap 4 it is 54 wide and sticks out by 7 on both sides; the stored width is 47,
    // as the left part lies at negative x.
    label_->setUiWidth(std::max<double>(image_->uiWidth(), label_->textField()->textWidth() + gap));
    label_->setUiHeight(label_->textField()->textHeight() + gap);
    const int overhang = (label_->uiWidth() - image_->uiWidth()) / 2;
    label_->setPosition(-overhang, image_->uiHeight());
    storeUiSize(image_->uiWidth() + overhang, image_->uiHeight() + label_->uiHeight());
}

void TopTabItem::setSelected(bool selected) {
    selected_ = selected;
    label_->setColor(selected ? SELECTED_TEXT_COLOR : TEXT_COLOR);
    if (selected)
        image_->updateMouseDown();
    else
        image_->updateMouseUp();
}

void TopTab::createChildren() {
    using enum TopTabType;
    items_ = {
        make<TopTabItem>(TAB_DOCUMENT, "tab_d1", "tab_d2", "文档"),
        make<TopTabItem>(TAB_MEIDA, "tab_m1", "tab_m2", "影音"),
        make<TopTabItem>(TAB_BLACKBOARD, "tab_b1", "tab_b2", "黑板"),
        make<TopTabItem>(TAB_FACETIME, "tab_f1", "tab_f2", "FaceTime"),
    };
    for (const auto& item : items_)
        item->addEventListener(PointerEvent::PRESS, this, [this, type = item->id()] { onPress(type); });

    row_ = addChild(make<VqHBox>());
    row_->setSpace(layout.getBtnSpace());
    row_->setMouseEnabled(false);
    setPosition(VqUILeftViewLayout::width + layout.getTabOffsetX(),
                VqUITopViewLayout::height - items_.front()->uiHeight());
}

void TopTab::updateTab(const std::vector<TopTabVO>& tabs) {
    // Checked before any state changes, so a refused call leaves the strip as it was.
    if (tabs.empty())
        throw std::invalid_argument("updateTab cann't be null");
    tabs_ = tabs;
    setMouseEnabled(tabs.front().mouseAuth);
    setMouseChildren(tabs.front().mouseAuth);

    // The items are put back into the row below and must outlive their removal from it.
    row_->setDontDestroy(true);
    row_->removeAllChild();
    for (const TopTabVO& tab : tabs) {
        if (const auto item = std::ranges::find(items_, tab.type, &TopTabItem::id); item != items_.end())
            row_->addElement(*item);
    }
}

// A type without an item clears the highlight from all of them.
void TopTab::selectedTab(TopTabType type) {
    for (const auto& item : items_)
        item->setSelected(item->id() == type);
}

void TopTab::onPress(TopTabType type) {
    selectedTab(type);
    if (const auto tab = std::ranges::find(tabs_, type, &TopTabVO::type); tab != tabs_.end())
        dispatchEvent(TopTabToUICmdEvent{TopTabToUICmdEvent::CLICK_TAB_ITEM, *tab});
}

} // namespace velquo
