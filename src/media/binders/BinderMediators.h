#pragma once

#include "media/binders/UserAudio.h"
#include "media/binders/UserVideo.h"
#include "platform/wiring/Mediator.h"

namespace velquo {

/// Hands an audio binder the news of its user's audio.
class UserAudioMediator : public Mediator<IUserAudio> {
private:
    void onRegister() override;
    void onUpdate(const UserAudioEvent& event);
    void onClose(const UserAudioEvent& event);

    /// Every binder hears the news of every user, as many as a room has when it is set up, so the view is looked up
    /// once. The mediator lives no longer than its view.
    IUserAudio* audio_ = nullptr;
};

/// Hands a video binder the news of its user's video.
class UserVideoMediator : public Mediator<UserVideo> {
private:
    void onRegister() override;
    void onUpdate(const UserVideoEvent& event);
    void onClose(const UserVideoEvent& event);
    void onReceive(const UserVideoEvent& event);
};

} // namespace velquo
