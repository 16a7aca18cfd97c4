#pragma once

#include "file/media/view/MediaContainerView.h"
#include "file/media/view/MediaPlayer.h"
#include "platform/wiring/Mediator.h"

namespace velquo {

struct MediaEvent;
struct MediaPlayerEvent;
struct MediaStreamEvent;

/// Keeps the media tab in step with the shared file.
class MediaContainerViewMediator : public Mediator<MediaContainerView> {
private:
    void onRegister() override;
    void onOpen(const MediaEvent& event);
    void onLoaded(const MediaStreamEvent& event);
    void onClose(const MediaEvent& event);

    std::optional<int> shownFileId_;
};

/// Keeps the media bar in step with the shared file.
class MediaPlayerMediator : public Mediator<MediaPlayer> {
private:
    void onRegister() override;
    void onStatus(const MediaPlayerEvent& event);
    void onClose(const MediaEvent& event);
};

} // namespace velquo
