/*
 * Builds the two fit buttons, publishes itself through `VqViewManager::scaleTool` and keeps the
 * pair's marks opposite once a mode has been chosen.
 */
#include "file/view/VqScaleToolBarView.h"

#include "app/VqViewManager.h"
#include "configs/layout/VqUILayoutManager.h"
#include "ui/VqButton.h"

namespace velquo {

void VqScaleToolBarView::createChildren() {
    // The lambda reads the callback at the tap, so the callback may be assigned after the button
    // is made.
    fullButton_ = VqRadioButton::create("a_1_1", "a_1_2", {}, this, 0, 0, {this, [this] { onFullBtnClickFun(); }});
    const int secondX = fullButton_->uiWidth() + VqUILayoutManager::topBtnView.getTopScaleBtnAndBtnSpace();
    widthButton_ = VqRadioButton::create("a_2_1", "a_2_2", {}, this, secondX, 0, {this, [this] { onHBtnClickFun(); }});
    fullButton_->setSelected(true);
    widthButton_->setSelected(true);
    setSize(secondX + fullButton_->uiWidth(), fullButton_->uiHeight());

    // Published only when both buttons exist, since whoever finds the view may mark a mode at
    // once.
    VqViewManager::scaleTool = shared(this);
    hide();
}

void VqScaleToolBarView::selectFullBtn(bool inForce) {
    fullButton_->setSelected(!inForce);
    widthButton_->setSelected(inForce);
}

} // namespace velquo
