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
