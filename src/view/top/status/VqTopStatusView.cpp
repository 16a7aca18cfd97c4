/*
 * Builds the left end of the top bar from an icon with the mode's label, a title with the own
 * room's name, and the drop-down of the other rooms. The parts are placed once, from the sizes of
 * their first texts; later updates change texts, icon and visibility, and move only the title's
 * arrow and touch area. A tap on the title toggles the list, which is closed when the title is
 * hidden or disabled.
 */
#include "view/top/status/VqTopStatusView.h"

#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/mui/KxUIDrawUtils.h"
#include "session/meeting/TopStatusVO.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"

namespace velquo {
namespace {

constexpr const VqTopStatusLayout& layout = VqUILayoutManager::topStatus;

/// Any more would run into the centre tabs.
constexpr int WIDEST_STATUS = 150;
constexpr int WIDEST_ROOM_NAME = 72;

std::shared_ptr<VqLabel> addLabel(Container& parent, const QString& text) {
    auto label = VqLabel::create(text, 0, 0, &parent, 0, 0, layout.getTopFontSize(), 0x2ABBE4, TextAlign::LEFT);
    label->suitText();
    return label;
}

/// Empty for an unknown mode.
QString iconOf(SessionMode mode) {
    switch (mode) {
    case SessionMode::SESSION_BEGIN: return "b_1_4";
    case SessionMode::SESSION_ON: return "b_1_2";
    case SessionMode::SESSION_DISCUSSION: return "b_1_3";
    case SessionMode::SESSION_BREAK: return "b_1_1";
    case SessionMode::SESSION_END: return "b_1_5";
    }
    return {};
}

} // namespace

void VqTopIconView::createChildren() {
    icon_ = VqImage::create("b_1_1", this);
    label_ = addLabel(*this, "当前状态");
    label_->setPosition(icon_->uiWidth() + 1.5 * layout.getTopGap(), icon_->uiHeight() - label_->uiHeight());
    // The gap before the label is left out of the width; VqTopStatusView::createChildren() makes
    // room for it when it places the title.
    setSize(icon_->uiWidth() + label_->uiWidth(), icon_->uiHeight());
}

void VqTopIconView::setStutsData(const TopStatusVO& status) {
    const QString icon = iconOf(status.status);
    icon_->setVisible(!icon.isEmpty());
    if (!icon.isEmpty())
        icon_->setSource(icon);
    label_->setTextWithin(status.label, scaled(WIDEST_STATUS));
}

void VqTopGroupTitileView::createChildren() {
    label_ = addLabel(*this, "1");
    arrow_ = VqImage::create("b_1_6", this);
    arrow_->setY((label_->uiHeight() - arrow_->uiHeight()) / 2.0);
    touchArea_ = addChild(make<Sprite>());
    setSize(label_->uiWidth(), label_->uiHeight());
    // Comes last because it places the arrow and the touch area, which must exist by then.
    update(label_->text());
}

// The arrow follows the end of the name, and the touch area is twice as wide as the arrow: one 12
// wide at 60 gives an area from 60 to 84.
void VqTopGroupTitileView::update(const QString& roomName) {
    label_->setTextWithin(roomName, scaled(WIDEST_ROOM_NAME));
    arrow_->setX(label_->uiWidth());
    touchArea_->setX(arrow_->x());
    KxUIDrawUtils::drawRect(*touchArea_, 2 * arrow_->uiWidth(), label_->uiHeight(), 0, 0, 0x00B258, 0);
}

void VqTopStatusView::createChildren() {
    const int gap = layout.getTopGap();
    iconView_ = addChild(make<VqTopIconView>());
    iconView_->setX(gap);
    setSize(iconView_->uiWidth(), iconView_->uiHeight());
    setY(VqUITopViewLayout::height - uiHeight() - gap);

    list_ = addChild(make<VqTopGroupListView>());
    list_->setPosition(gap + uiWidth(), uiHeight());

    title_ = addChild(make<VqTopGroupTitileView>());
    // With a gap of 10 and an icon view 90 wide, the first label ends at 115, the list starts at
    // 100 and the title at 120.
    title_->setPosition(list_->x() + 2 * gap, uiHeight() - title_->uiHeight());
    title_->addEventListener(PointerEvent::CLICK, list_.get(), &VqTopGroupListView::showOrHide);
}

void VqTopStatusView::setStutsData(const TopStatusVO& status) {
    iconView_->setStutsData(status);
    title_->setVisible(status.status == SessionMode::SESSION_DISCUSSION);
    // The list is a sibling of the title, so hiding the title alone would leave it open.
    if (!title_->visible())
        list_->hide();
}

void VqTopStatusView::updateGroupCombox(std::vector<RoomEntry> rooms, int ownRoomId) {
    // If the own room is not among them, the title keeps its old name and the list offers all
    // rooms. The title is updated before erase(), which invalidates `own`.
    if (const auto own = std::ranges::find(rooms, ownRoomId, &RoomEntry::id); own != rooms.end()) {
        title_->update(own->name);
        rooms.erase(own);
    }
    list_->update(rooms);
}

void VqTopStatusView::setIsChangeRoom(bool allowed) {
    title_->setMouseEnabled(allowed);
    title_->setMouseChildren(allowed);
    if (!allowed)
        list_->hide();
}

} // namespace velquo
