/*
 * Wires the media tab and the media bar to the shared bus. Bus events call methods of a view, and
 * the events named in forwardToBus go the other way, from the view to the bus. Each mediator works
 * with the id of one file, the tab in shownFileId_ and the bar in view().id, so that a close for
 * another file leaves its view alone.
 */
#include "file/media/view/MediaMediators.h"

#include "file/events/MediaEvents.h"
#include "file/media/MediaStreamEvent.h"
#include "media/stream/StreamEvents.h"

namespace velquo {
namespace {

constexpr int BEFORE_COMMANDS = 2;

} // namespace

void MediaContainerViewMediator::onRegister() {
    using Self = MediaContainerViewMediator;
    addContextListener(MediaEvent::OPEN, &Self::onOpen);
    addContextListener(MediaEvent::CLOSE, &Self::onClose);
    addContextListener(MediaStreamEvent::LOADED, &Self::onLoaded, BEFORE_COMMANDS);
    // An event without info passes a default QSize, whose width and height are both -1.
    addContextListener(MediaStreamEvent::INFO,
                       [this](MediaStreamEvent& event) { view().onInfo(event.info.value_or(QSize())); });
    addContextListener(MediaStreamEvent::PAUSE, [this] { view().pause(); });
    addContextListener(MediaStreamEvent::REMUSE, [this] { view().remuse(); });
    // Those who could replay the file are not told that it has ended.
    addContextListener(MediaPlayerEvent::SHOW_END,
                       [this](MediaPlayerEvent& event) { view().showEndBtn(!event.enabledReplayBtn); });
    addContextListener(MediaPlayerEvent::REMOVE_END, [this] { view().showEndBtn(false); });
    forwardToBus(MediaContainerViewEvent::CLOSE_MEDIA);
}

// An event without a file changes nothing, so the earlier id stays and a close for it still takes
// effect.
void MediaContainerViewMediator::onOpen(const MediaEvent& event) {
    if (event.file) {
        shownFileId_ = event.fileId;
        view().checkIsAudio(*event.file);
    }
}

void MediaContainerViewMediator::onLoaded(const MediaStreamEvent& event) {
    view().showStageVideo(event.value, event.info);
    // A stream that has just loaded has not ended, so a label left from an earlier one goes.
    view().showEndBtn(false);
}

void MediaContainerViewMediator::onClose(const MediaEvent& event) {
    // An empty shownFileId_ equals no id, so a second close for the same file does nothing.
    if (shownFileId_ == event.fileId) {
        shownFileId_.reset();
        view().removeStageVideo();
    }
}

void MediaPlayerMediator::onRegister() {
    forwardToBus({MediaPlayerEvent::PAUSE, MediaPlayerEvent::PLAY, MediaPlayerEvent::SEEK, MediaPlayerEvent::VOLUME,
                  MediaPlayerEvent::REFRESH});
    // From the start, so that the bar goes with a file that is closed because it never loaded.
    addContextListener(MediaEvent::OPEN, [this](MediaEvent& event) { view().id = event.fileId; });
    addContextListener(MediaEvent::CLOSE, &MediaPlayerMediator::onClose);
    addContextListener(MediaPlayerEvent::OPEN, &MediaPlayerMediator::onStatus);
    addContextListener(MediaPlayerEvent::UPDATE_BTN_STATUS, &MediaPlayerMediator::onStatus);
    addContextListener(NetStreamEvent::DURATION,
                       [this](NetStreamEvent& event) { view().changeDuration(event.duration); });
    addContextListener(MediaStreamEvent::TIME, [this](MediaStreamEvent& event) { view().updateTime(event.time); });
}

// Takes over the id as well, so the bar follows the file of the latest status even if no open came
// before it.
void MediaPlayerMediator::onStatus(const MediaPlayerEvent& event) {
    if (event.file) {
        view().id = event.file->id;
        view().updateBtnStatus(event.file->mediaStatus());
    }
}

void MediaPlayerMediator::onClose(const MediaEvent& event) {
    if (event.fileId == view().id)
        dispatch(MediaPlayerEvent{MediaPlayerEvent::CLOSE});
}

} // namespace velquo
