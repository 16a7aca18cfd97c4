/*
 * Creates the popups on demand and keeps them in members that also tell whether they exist. The
 * voice dialog is built anew for each opening, while the vote panel and the loading note are made
 * once and then hidden and shown. The smiley chooser belongs to the chat view, which is reached
 * through a weak pointer, so those calls do nothing once the chat is gone.
 */
#include "view/popup/PopupView.h"

#include "app/VqViewManager.h"
#include "chat/view/VqChatView.h"
#include "chat/view/chooser/VqChatEmotionSelectView.h"
#include "tools/vote/TheVoteView.h"
#include "tools/vote/VQTheVoteView.h"
#include "view/popup/PopupEvents.h"
#include "view/popup/ReconnectingView.h"
#include "view/popup/StudentSpeechView.h"

namespace velquo {

void PopupView::createChildren() {
    // The vote panel is made at the first vote.
    VQTheVoteView::unpackSkinsAhead();
}

void PopupView::openStudentSpeech(int targetUserId, std::shared_ptr<AudioSettingVO> settingVo) {
    if (voiceDialog_)
        return;
    voiceDialog_ = make<StudentSpeechView>();
    voiceDialog_->setData(targetUserId, std::move(settingVo));
    addChild(voiceDialog_);
}

void PopupView::closeStudentSpeech() {
    // The member is emptied in the same step, so that the next opening is not turned away.
    removeChild(std::exchange(voiceDialog_, nullptr));
}

void PopupView::theVoteIng(const TheVoteVo& vote) {
    if (!votePanel_)
        votePanel_ = addChild(make<TheVoteView>());
    votePanel_->setVisible(true);
    votePanel_->theVoteIng(vote);
}

void PopupView::closeTheVote() {
    if (votePanel_)
        votePanel_->setVisible(false);
}

void PopupView::showLoading(const QString& caption) {
    if (!loading_)
        loading_ = addChild(make<ReconnectingView>());
    // The width is passed at each showing, so the note is centred for the current size.
    loading_->show(caption, uiWidth());
}

void PopupView::hideLoading() {
    if (loading_)
        loading_->hide();
}

void PopupView::openSmileyPanel() {
    if (const auto chat = VqViewManager::chatView.lock())
        chat->emotionSelectView()->show({this, &PopupView::onChooserHidden});
}

void PopupView::onCloseSmiley() {
    if (const auto chat = VqViewManager::chatView.lock())
        chat->emotionSelectView()->hide();
}

void PopupView::onChooserHidden() {
    dispatchEvent(PopupViewEvent{PopupViewEvent::CLOSE_SMILEY_BUTTON});
}

} // namespace velquo
