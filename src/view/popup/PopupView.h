#pragma once

#include "ui/VqSprite.h"

namespace velquo {

class ReconnectingView;
class StudentSpeechView;
class TheVoteView;
struct AudioSettingVO;
struct TheVoteVo;

/// The layer of the dialogs that open over the classroom: the voice settings and the vote, and the note that the class
/// is reconnecting. It also works the chat's smiley chooser.
class PopupView : public VqSprite {
public:
    /// Does nothing while a voice dialog is open, whoever it is for.
    void openStudentSpeech(int targetUserId, std::shared_ptr<AudioSettingVO> settingVo = nullptr);
    void closeStudentSpeech();

    void theVoteIng(const TheVoteVo& vote);
    void closeTheVote();

    void showLoading(const QString& caption);
    void hideLoading();

    /// Smileys and magic smileys share one chooser.
    void openSmileyPanel();
    void onCloseSmiley();

protected:
    void createChildren() override;

private:
    void onChooserHidden();

    std::shared_ptr<StudentSpeechView> voiceDialog_;
    std::shared_ptr<TheVoteView> votePanel_;
    std::shared_ptr<ReconnectingView> loading_;
};

} // namespace velquo
