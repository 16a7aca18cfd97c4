#pragma once

#include "platform/wiring/Mediator.h"
#include "view/popup/PopupView.h"
#include "view/popup/StudentSpeechView.h"

namespace velquo {

class ISettingModel;
class IUserModel;
struct LibTheVoteStartEvent;
struct PopupViewEvent;
struct SpeechViewEvent;

/// Opens and closes the popups. The pad has no group panel, global settings or teacher's voice dialog, so requests for
/// those go unheard.
class PopupViewMediator : public Mediator<PopupView> {
protected:
    void onRegister() override;

    Inject<IUserModel> userModel{this};

private:
    void onOpenAudioSetting(PopupViewEvent& event);
    void onOpenLoading(PopupViewEvent& event);
    void onVoteStart(LibTheVoteStartEvent& event);
};

/// Passes on what is done in the voice dialog, and gives it fresh settings of its user. Until those come the dialog
/// edits the configured defaults.
class StudentSpeechViewMediator : public Mediator<StudentSpeechView> {
protected:
    void onRegister() override;

    Inject<ISettingModel> settingModel{this};

private:
    void onUpdate(SpeechViewEvent& event);
};

} // namespace velquo
