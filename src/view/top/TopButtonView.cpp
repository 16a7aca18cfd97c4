/*
 * Builds the right end of the top bar and turns its taps into events, leaving the actual work to
 * whoever listens. The chat button consists of two buttons in one place, of which the unread count
 * decides the visible one. The chat list reports that count through a callback, and a tap clears
 * it on both sides. The chat button's selected state follows the column, not the tap.
 */
#include "view/top/TopButtonView.h"

#include "app/VqViewManager.h"
#include "chat/view/VqChatView.h"
#include "chat/view/list/VqChatOutputView.h"
#include "configs/layout/LayoutEvents.h"
#include "file/view/VqScaleToolBarView.h"
#include "paint/PaintEvents.h"
#include "ui/VqBoxes.h"
#include "ui/VqButton.h"
#include "ui/VqLabel.h"
#include "view/top/TopBarEvents.h"

namespace velquo {
namespace {

constexpr const VqTopBtnViewLayout& layout = VqUILayoutManager::topBtnView;
constexpr int MOST_UNREAD_SHOWN = 99;

} // namespace

void VqChatMessageBtnView::createChildren() {
    const Callback<> tap{this, &VqChatMessageBtnView::onTap};
    plainButton_ = VqRadioButton::create("chat1", "chat2", {}, this, 0, 0, tap);
    unreadButton_ = VqButton::create("message1", "chat1", {}, this, 0, 0, tap);
    setSize(plainButton_->uiWidth(), plainButton_->uiHeight());

    count_ =
        VqLabel::create("", 0, 0, this, 0, layout.getTopChatMessageNumY(), layout.getTopChatMessageNumSize(), 0xFFFFFF);
    count_->setMouseEnabled(false);
    // One badge drawing serves both size classes, and the small one's label stands off its middle.
    count_->textField()->setPosition(bySizeClass(QPoint{1, 3}, QPoint{}));
    showUnread(0);
    // The hook is set only here, so the chat view must exist by now for the badge to count.
    if (const auto chat = VqViewManager::chatView.lock())
        chat->chatOutView()->unreadFunc = {this, &VqChatMessageBtnView::showUnread};
}

bool VqChatMessageBtnView::selected() const {
    return plainButton_->selected();
}

void VqChatMessageBtnView::closeMessageBtn() {
    plainButton_->setSelected(false);
}

void VqChatMessageBtnView::showUnread(int count) {
    // Exactly one of the two buttons shows for a count of 0 or more.
    plainButton_->setVisible(count == 0);
    unreadButton_->setVisible(count > 0);
    count_->setVisible(count > 0);
    // The number is capped, so 120 unread messages show as 99.
    count_->setText(QString::number(std::min(count, MOST_UNREAD_SHOWN)));
    count_->suitText();
    // Centred anew each time, as the label's width changes with its digits: a 12 wide label in a
    // width of 20 stands at 4.
    count_->setX((layout.getTopChatMessageNumWidth() - count_->uiWidth()) / 2.0);
}

void VqChatMessageBtnView::onTap() {
    showUnread(0);
    if (const auto chat = VqViewManager::chatView.lock())
        chat->chatOutView()->onClearUnread();
    // Must run before the state is read below, since it asks for the column to open or close.
    onClick_();
    // Taken from the layout, so the button stays right even if the request changed nothing.
    plainButton_->setSelected(VqUIRightViewLayout::isShown());
}

void TopButtonView::createChildren() {
    setMouseEnabled(false);
    // Made without a parent, because the row below takes the buttons in.
    drawingToggle_ =
        VqRadioButton::create("dopen1", "dopen2", {}, nullptr, 0, 0, {this, &TopButtonView::toggleDrawings});
    chatButton_ = make<VqChatMessageBtnView>(Callback<>{this, &TopButtonView::requestChatColumn});
    chatButton_->setY(layout.getTopChatMessageY());
    const auto exitButton = VqButton::create("exit2", "exit1", {}, nullptr, 0, 0, {this, &TopButtonView::requestExit});

    const auto row = addChild(make<VqHBox>());
    row->setSpace(layout.getTopBtnSpace());
    row->addElements({drawingToggle_, chatButton_, exitButton});
    // The exit button is the last element, so its right edge is the row's width. That holds only
    // after the row has been filled.
    const double rowWidth = exitButton->x() + exitButton->uiWidth();
    const double rowHeight = exitButton->uiHeight() - chatButton_->y();
    // Placed from the right: a view 400 wide with a reserve of 40 and a row of 150 puts the row at
    // 210.
    row->setPosition(uiWidth() - VqUITopViewLayout::getFullScreenWh().width() - rowWidth,
                     uiHeight() - layout.getTopBoxSpaceY() - rowHeight);

    const auto fitButtons = addChild(make<VqScaleToolBarView>());
    // Stands to the left of the row, so the row must have its position first.
    fitButtons->setPosition(row->x() - layout.getTopScaleBtnSpace() - fitButtons->width(),
                            uiHeight() - layout.getTopScaleBtnSpaceY() - fitButtons->height());

    VqViewManager::topBtnView = shared(this);
}

void TopButtonView::setPaintBtn(bool shown) {
    drawingToggle_->setVisible(shown);
}

void TopButtonView::toggleDrawings() {
    const bool showDrawings = drawingToggle_->selected();
    // The button is flipped by hand. Selected means hidden, so a tap on a selected button asks for
    // the drawings to be shown and clears the selection.
    drawingToggle_->setSelected(!showDrawings);
    dispatchEvent(PaintEvent{PaintEvent::PAINT_OPEN_OR_CLOSE, showDrawings});
}

void TopButtonView::requestChatColumn() {
    // The same code is sent for opening and closing; the receiver decides by the column's present
    // state.
    dispatchEvent(VqUILayoutToCmdEvent{VqUILayoutToCmdEvent::LAYOUT_UPDATE, LayoutCode::RIGHT_HIDE_SHOW});
}

void TopButtonView::requestExit() {
    dispatchEvent(TopButtonEvent{TopButtonEvent::EXIT});
}

} // namespace velquo
