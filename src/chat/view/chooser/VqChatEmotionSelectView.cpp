/*
 * Runs the emotion chooser: it fills two panels from the catalogue, lets two tabs swap them and
 * passes picks on to its owner. Both panels report to the same onPicked, which chooses the
 * callback by the smiley's type. The owner's callbacks are looked up at the moment of a pick or a
 * delete, so they may be set after the children are made.
 */
#include "chat/view/chooser/VqChatEmotionSelectView.h"

#include "chat/smiley/SmileyDataHelper.h"
#include "chat/view/chooser/EmotionPanels.h"
#include "ui/VqButton.h"
#include "view/main/ClassroomTapEvent.h"

namespace velquo {

void VqChatEmotionSelectView::createChildren() {
    const SmileyDataHelper& catalogue = SmileyDataHelper::getInstance();
    const SmileyCallback onPicked{this, &VqChatEmotionSelectView::onPicked};
    smileyPanel_ = addChild(make<VqChatSimlePanelView>(Callback<>{this, &VqChatEmotionSelectView::onDeleteTapped}));
    smileyPanel_->onSetData(catalogue.smileyConfig(), onPicked);
    magicPanel_ = addChild(make<VqChatMagicPanelView>());
    magicPanel_->onSetData(catalogue.magicSmileyConfig(), onPicked);

    const int tabY = smileyPanel_->uiHeight();
    smileyTab_ =
        VqRadioButton::create("c_p_3_2", "c_p_3_1", "c_p_3_3", this, 0, tabY, {this, [this] { select(Tab::SMILEYS); }});
    magicTab_ = VqRadioButton::create("c_p_4_2", "c_p_4_1", "c_p_4_3", this, smileyTab_->uiWidth(), tabY,
                                      {this, [this] { select(Tab::MAGIC); }});
    tabs_ = make<VqRadioGroup>();
    tabs_->addItem(smileyTab_);
    tabs_->addItem(magicTab_);
    setSize(smileyPanel_->uiWidth(), tabY + smileyTab_->uiHeight());
    select(Tab::SMILEYS);
}

void VqChatEmotionSelectView::show(Callback<> onClosed) {
    onClosed_ = std::move(onClosed);
    open();
}

void VqChatEmotionSelectView::hide() {
    // The owner hears of the closing while the chooser is still visible and its tap watch has not
    // yet been stopped.
    onClosed_();
    VqChatPopup::hide();
}

void VqChatEmotionSelectView::btnMagicEnabled(bool enabled) {
    // Without this return, a repeated call with the same state would throw the user back from the
    // magic tab to the smileys.
    if (enabled == magicTab_->enabled())
        return;
    select(Tab::SMILEYS);
    magicTab_->setEnabled(enabled);
}

void VqChatEmotionSelectView::select(Tab tab) {
    tabs_->setSelectItem(tab == Tab::SMILEYS ? smileyTab_ : magicTab_);
    smileyPanel_->setVisible(tab == Tab::SMILEYS);
    magicPanel_->setVisible(tab == Tab::MAGIC);
}

// A magic smiley that the classroom check refuses returns before hide, so the chooser stays open.
// Otherwise the pick's callback runs first, and the one for closing after it.
void VqChatEmotionSelectView::onPicked(const SmileyVO& smiley) {
    // A magic smiley goes out at once; a plain one only joins the draft.
    if (smiley.type == SmileyType::MAGIC && !classroomAnswers(*this))
        return;
    (smiley.type == SmileyType::MAGIC ? onMagicPicked_ : onSmileyPicked_)(smiley);
    hide();
}

void VqChatEmotionSelectView::onDeleteTapped() {
    onDelete_();
    hide();
}

} // namespace velquo
