/*
 * Passes media events from the shared context on to the binder they concern. Events reach the
 * mediators whatever user they are about, so the handlers compare user ids before they touch the
 * view. A video update without a source means that the video has ended.
 */
#include "media/binders/BinderMediators.h"

#include "app/log/Logger.h"

namespace velquo {

void UserAudioMediator::onRegister() {
    // Set before the listeners are added, because the handlers use the pointer without checking
    // it.
    audio_ = &view();
    addContextListener(UserAudioEvent::UPDATE, &UserAudioMediator::onUpdate);
    addContextListener(UserAudioEvent::CLOSE, &UserAudioMediator::onClose);
}

void UserAudioMediator::onUpdate(const UserAudioEvent& event) {
    if (event.userId == audio_->userId())
        audio_->update(event.value);
}

void UserAudioMediator::onClose(const UserAudioEvent& event) {
    if (event.userId == audio_->userId())
        audio_->stop();
}

void UserVideoMediator::onRegister() {
    addContextListener(UserVideoEvent::UPDATE, &UserVideoMediator::onUpdate);
    addContextListener(UserVideoEvent::CLOSE, &UserVideoMediator::onClose);
    addContextListener(UserVideoEvent::RECEIVE, &UserVideoMediator::onReceive);
}

void UserVideoMediator::onUpdate(const UserVideoEvent& event) {
    // Built and logged ahead of the id check, so the log also shows events that this view ignores.
    const QString line =
        concat("updateVideo view userId=", view().userId(), " userId=", event.userId, "video=", event.value != nullptr);
    Logger::log_fc("video", line);
    Logger::warn(line);
    if (event.userId != view().userId())
        return;
    if (event.value) {
        // The source is handed over before the area is made visible.
        view().showVideo(event.value);
        view().updateVisible(true);
    } else {
        view().removeVideo();
    }
}

void UserVideoMediator::onClose(const UserVideoEvent& event) {
    Logger::log_fc("video", concat("closeVideo view userId=", view().userId(), " userId=", event.userId));
    if (event.userId == view().userId())
        view().removeVideo();
}

// The command for this event has run already, and has put the video into it.
void UserVideoMediator::onReceive(const UserVideoEvent& event) {
    if (event.userId != view().userId())
        return;
    // Hiding only switches the visibility and leaves the current video attached. An event that is
    // not hidden but has no video shows the area with what it already holds.
    view().updateVisible(!event.hide);
    if (!event.hide && event.value)
        view().showVideo(event.value);
}

} // namespace velquo
