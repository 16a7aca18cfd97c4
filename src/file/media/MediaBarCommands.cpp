/*
 * Carries out the media bar's requests on the own player and then, if the user steers the file,
 * sends its record to the class. The record is changed before sendState, which copies it.
 */
#include "file/media/MediaBarCommands.h"

#include "file/media/MediaStreamEvent.h"

namespace velquo {
namespace {

using enum MediaStatus;

/// The record with the status that makes other players jump to its position.
MediaVO asSeek(MediaVO media) {
    if (media.mediaStatus() == MEDIA_PLAY)
        media.setStatus(MEDIA_SEEK_PLAY);
    else if (media.mediaStatus() == MEDIA_PAUSE)
        media.setStatus(MEDIA_SEEK_PAUSE);
    // `media` is a copy, so the own record keeps its plain status; an ended file goes out
    // unchanged.
    return media;
}

} // namespace

void MediaPlayerCommand::execute() {
    const EventType request = event().type();
    auto media = fileModel->getMedia(event().fileId);
    if (request == MediaPlayerEvent::PAUSE) {
        pause(media.get());
    } else if (request == MediaPlayerEvent::PLAY) {
        play(event().fileId);
    } else if (media && request == MediaPlayerEvent::SEEK) {
        seek(*media, event().seektime);
    } else if (media) {
        // What is left counts as a replay. It takes the room's focus file, not the event's, and
        // rewinds before it plays.
        media = focusMedia();
        if (!media)
            return;
        seek(*media, 0);
        play(media->id);
    }
    if (media && steers(*media))
        sendState(request == MediaPlayerEvent::SEEK ? asSeek(*media) : *media);
}

void MediaPlayerCommand::pause(MediaVO* media) {
    fileModel->updateFileStatus(event().fileId, MEDIA_PAUSE);
    dispatch(MediaStreamEvent{MediaStreamEvent::PAUSE});
    // The own position goes into the record, so the state sent afterwards says where to stop.
    if (media)
        media->seekTime = player->currentTime();
}

void MediaPlayerCommand::play(int fileId) {
    fileModel->updateFileStatus(fileId, MEDIA_PLAY);
    dispatch(MediaStreamEvent{MediaStreamEvent::REMUSE});
}

void MediaPlayerCommand::seek(MediaVO& media, double position) {
    media.seekTime = position;
    dispatch(MediaStreamEvent::seekTo(position));
}

void MediaPlayerRefreshCommand::execute() {
    // Neither the own player nor the record is touched here.
    if (const auto media = fileModel->getMedia(event().fileId); media && steers(*media))
        sendState(asSeek(*media));
}

void MediaPlayerVolumeCommand::execute() {
    // Brings the slider to the stream event's range: 100 becomes 1.
    dispatch(MediaStreamEvent::volumeOf(event().volume / 100));
}

} // namespace velquo
