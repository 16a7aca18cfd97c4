/*
 * Links the popup layer and the voice dialog to the bus. Requests from the bus become calls on the
 * view, with role, head count and default settings looked up in the models on the way. What the
 * views raise themselves is forwarded the other way.
 */
#include "view/popup/PopupMediators.h"

#include "session/setting/ISettingModel.h"
#include "session/user/IUserModel.h"
#include "tools/vote/VoteEvents.h"
#include "view/popup/PopupEvents.h"
#include "view/popup/SpeechViewEvents.h"

namespace velquo {

void PopupViewMediator::onRegister() {
    // This one travels outward: the view raises it when the chooser has hidden.
    forwardToBus(PopupViewEvent::CLOSE_SMILEY_BUTTON);
    addContextListener(PopupViewEvent::OPEN_LOADING, &PopupViewMediator::onOpenLoading);
    addContextListener(PopupViewEvent::CLOSE_LOADING, [this] { view().hideLoading(); });
    addContextListener(PopupViewEvent::OPEN_AUDIO_SETTING, &PopupViewMediator::onOpenAudioSetting);
    addContextListener(PopupViewEvent::CLOSE_AUDIO_SETTING, [this] { view().closeStudentSpeech(); });
    addContextListener(LibTheVoteStartEvent::RETURN_START_THEVOTE, &PopupViewMediator::onVoteStart);
    addContextListener(PopupViewEvent::CLOSE_THEVOTE, [this] { view().closeTheVote(); });
    for (const EventType type : {PopupViewEvent::OPEN_SMILEYPANEL, PopupViewEvent::OPEN_MAGICSMILEYPANEL})
        addContextListener(type, [this] { view().openSmileyPanel(); });
    for (const EventType type : {PopupViewEvent::CLOSE_SMILEYPANEL, PopupViewEvent::CLOSE_MAGICSMILEYPANEL})
        addContextListener(type, [this] { view().onCloseSmiley(); });
}

void PopupViewMediator::onOpenAudioSetting(PopupViewEvent& event) {
    const auto& request = std::get<AudioSettingRequest>(event.value);
    // The role tested is that of the user who asks, not of the target.
    if (!isTeacherSide(request.userself->role))
        view().openStudentSpeech(request.targetUserId);
}

void PopupViewMediator::onOpenLoading(PopupViewEvent& event) {
    // An event without a caption is allowed and shows an empty one.
    const auto* caption = std::get_if<QString>(&event.value);
    view().showLoading(caption ? *caption : QString{});
}

void PopupViewMediator::onVoteStart(LibTheVoteStartEvent& event) {
    const auto self = userModel->userself();
    if (!self)
        return;
    // One is taken off for the user: 5 in the room give 4 others. The cast comes before the
    // subtraction, as an unsigned size of 0 would wrap around.
    const int others = static_cast<int>(userModel->getRoomUsers(self->roomId()).size()) - 1;
    view().theVoteIng({event.question, isTeacherSide(self->uservo()->role), others});
}

void StudentSpeechViewMediator::onRegister() {
    using Action = StudentSpeechViewEvent;
    forwardToBus({Action::LYSETTING, Action::ZYSETTING, Action::OPENORCLOSE, Action::CLOSE, Action::RECOVERY,
                  Action::SYSTEM_BTN_CLICK});
    addContextListener(SpeechViewEvent::UPDATE, &StudentSpeechViewMediator::onUpdate);
    // Defaults fill in only where no record was given, so settings handed over at opening are
    // kept.
    if (!view().settingVo())
        view().setData(view().userId(), settingModel->newAudioSetting());
}

void StudentSpeechViewMediator::onUpdate(SpeechViewEvent& event) {
    // An update for another user, or one without a record, must not replace what the dialog is
    // editing.
    if (event.userId == view().userId() && event.settingVo)
        view().setData(event.userId, event.settingVo);
}

} // namespace velquo
