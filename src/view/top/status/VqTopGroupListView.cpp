/*
 * Shows the rooms as a stack of tappable rows between two cap images. New rooms are drawn at once
 * if the list is open and are otherwise held, the latest replacing earlier ones, until show()
 * builds the rows. A tap on a row runs through pick(), which closes the list before it calls the
 * callback.
 */
#include "view/top/status/VqTopGroupListView.h"

#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/mui/KxUIDrawUtils.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"
#include "view/main/ClassroomTapEvent.h"

namespace velquo {

void VqTopGroupListItemView::createChildren() {
    setMouseChildren(false);
    label_ = VqLabel::create("", 0, 0, this, 0, 0, VqUILayoutManager::topStatus.getGroupListFontSize(), 0x777775,
                             TextAlign::LEFT);
}

void VqTopGroupListItemView::update(const RoomEntry& room) {
    room_ = room;
    // Runs the layout again at the unchanged size, since setSize() is what fits and centres the
    // name.
    setSize(uiWidth(), uiHeight());
}

void VqTopGroupListItemView::setSize(double width, double height) {
    VqSprite::setSize(width, height);
    KxUIDrawUtils::drawRect(*this, uiWidth(), uiHeight(), 0, 0, 0xFFFFFF, 0);
    label_->setTextWithin(room_.name, uiWidth());
    label_->setPosition((uiWidth() - label_->uiWidth()) / 2.0, (uiHeight() - label_->uiHeight()) / 2.0);
}

void VqTopGroupListView::createChildren() {
    const auto topCap = VqImage::create("b_1_9", this);
    middle_ = VqImage::create("b_1_7", this, 0, topCap->uiHeight());
    bottomCap_ = VqImage::create("b_1_10", this);
    // Taken before showRows() stretches the middle image, whose natural size is the size of one
    // row.
    rowSize_ = middle_->uiSize();
    rows_ = addChild(make<Sprite>());
    rows_->setPosition(middle_->position());
    update({});
    setVisible(false);
}

void VqTopGroupListView::update(const std::vector<RoomEntry>& rooms) {
    if (visible()) {
        waitingRooms_.reset();
        showRows(rooms);
    } else {
        waitingRooms_ = rooms;
    }
}

// With rows 30 high and separators 2 high, three rooms lie at 0, 32 and 64, and the middle image
// becomes 94 high. Without rooms it shrinks to 0 and the bottom cap moves up to its top edge.
void VqTopGroupListView::showRows(const std::vector<RoomEntry>& rooms) {
    rows_->removeChildren();
    int y = 0;
    for (const RoomEntry& room : rooms) {
        if (y > 0) {
            const auto separator = VqImage::create("b_1_8", rows_.get(), 0, y);
            separator->setX((rowSize_.width() - separator->uiWidth()) / 2.0);
            y += separator->uiHeight();
        }
        const auto row = rows_->addChild(make<VqTopGroupListItemView>());
        row->setSize(rowSize_.width(), rowSize_.height());
        row->update(room);
        row->setY(y);
        row->addEventListener(PointerEvent::CLICK, this, [this, roomId = room.id] { pick(roomId); });
        y += rowSize_.height();
    }
    middle_->setUiHeight(y);
    bottomCap_->setY(middle_->y() + y);
}

void VqTopGroupListView::show() {
    setVisible(true);
    if (waitingRooms_)
        showRows(*std::exchange(waitingRooms_, std::nullopt));
    outsideTap_.watch();
}

void VqTopGroupListView::hide() {
    setVisible(false);
    outsideTap_.stopWatching();
}

void VqTopGroupListView::destroy() {
    hide();
    VqSprite::destroy();
}

void VqTopGroupListView::pick(int roomId) {
    if (!onPick_)
        return;
    // Hidden first, so that an update() set off by the callback is held and does not remove the
    // row whose click is still being handled.
    hide();
    if (classroomAnswers(*this))
        onPick_(roomId);
}

} // namespace velquo
