#include "view/popup/PopupView.h"

#include "view/popup/PopupEvents.h"
#include "view/popup/StudentSpeechView.h"

namespace velquo {

void PopupView::openStudentSpeech(int targetUserId, std::shared_ptr<AudioSettingVO> settingVo) {
    if (voiceDialog_)
        return;
    voiceDialog_ = make<StudentSpeechView>();
    voiceDialog_->setData(targetUserId, std::move(settingVo));
    addChild(voiceDialog_);
}

void PopupView::closeStudentSpeech() {
    removeChild(std::exchange(voiceDialog_, nullptr));
}

void PopupView::theVoteIng(const TheVoteVo& /*vote*/) {
    if (!votePanel_)
        votePanel_ = addChild(make<VqSprite>()); // TODO(#12): TheVoteView; votePanel_->theVoteIng(vote) below
    votePanel_->setVisible(true);
}

void PopupView::closeTheVote() {
    if (votePanel_)
        votePanel_->setVisible(false);
}

void PopupView::openSmileyPanel() {
    // TODO(#11): VqViewManager::chatView's emotionSelectView()->show({this, &PopupView::onChooserHidden})
}

void PopupView::onCloseSmiley() {
    // TODO(#11): VqViewManager::chatView's emotionSelectView()->hide()
}

void PopupView::onChooserHidden() {
    dispatchEvent(PopupViewEvent{PopupViewEvent::CLOSE_SMILEY_BUTTON});
}

} // namespace velquo
