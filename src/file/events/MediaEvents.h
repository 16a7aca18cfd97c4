/*
 * Defines the two kinds of event that drive media files. `MediaEvent` concerns the file and its
 * shared state, while `MediaPlayerEvent` runs between the commands and the controls. Both name the
 * file by id and can carry its record, and one struct serves all of its event types, so a sender
 * sets just the fields that its type needs.
 */
#pragma once

#include "file/FileVO.h"
#include "platform/events/Event.h"

namespace velquo {

/// A media file is to be opened, brought to its shared state, or closed.
struct MediaEvent : Event {
    // These strings say VideoFileEvent, so a search for the struct's name misses them. They also
    // keep media apart from `FileEvent`, whose constants have the same names.
    static constexpr EventType OPEN{"com.velquo.file.events.VideoFileEvent.open"};
    static constexpr EventType CLOSE{"com.velquo.file.events.VideoFileEvent.close"};
    static constexpr EventType SYNC{"com.velquo.file.events.VideoFileEvent.sync"};
    static constexpr EventType DELETE{"com.velquo.file.events.VideoFileEvent.delete"};

    MediaEvent(EventType type, int fileId, std::shared_ptr<FileVO> file = nullptr)
        : Event(type), fileId(fileId), file(std::move(file)) {}

    int fileId;
    // Null unless the sender passes it, so a listener must be ready to work from `fileId`. When
    // set, it keeps the record alive as long as the event.
    std::shared_ptr<FileVO> file;
    /// The sync must also move the player to the record's seek time.
    bool needSeek = false;
};

/// Passes between the media commands and the media bar and area. Times are in seconds.
struct MediaPlayerEvent : Event {
    static constexpr EventType OPEN{"com.view.file.events.MediaPlayerEvent.open"};
    static constexpr EventType CLOSE{"com.view.file.events.MediaPlayerEvent.close"};
    static constexpr EventType PLAY{"com.view.file.events.MediaPlayerEvent.play"};
    static constexpr EventType PAUSE{"com.view.file.events.MediaPlayerEvent.pause"};
    static constexpr EventType SEEK{"com.view.file.events.MediaPlayerEvent.seek"};
    static constexpr EventType REPALYER{"com.view.file.events.MediaPlayerEvent.rePlayer"};
    static constexpr EventType VOLUME{"com.view.file.events.MediaPlayerEvent.volume"};
    static constexpr EventType REFRESH{"com.view.file.events.MediaPlayerEvent.refresh"};
    static constexpr EventType UPDATE_VOLUME{"com.view.file.events.MediaPlayerEvent.updateVolume"};
    static constexpr EventType UPDATE_MAX_MIN{"com.view.file.events.MediaPlayerEvent.updateMaxMin"};
    static constexpr EventType UPDATE_BTN_STATUS{"com.view.file.events.MediaPlayerEvent.updateBtnStatus"};
    static constexpr EventType SHOW_LOADING{"com.view.file.events.MediaPlayerEvent.showLoading"};
    static constexpr EventType REMOVE_LOADING{"com.view.file.events.MediaPlayerEvent.removeLoading"};
    static constexpr EventType SHOW_END{"com.view.file.events.MediaPlayerEvent.showEnd"};
    static constexpr EventType REMOVE_END{"com.view.file.events.MediaPlayerEvent.removeEnd"};

    // Takes only the type and the id; the sender assigns the other fields before dispatching.
    explicit MediaPlayerEvent(EventType type, int fileId = 0) : Event(type), fileId(fileId) {}

    int fileId;
    std::shared_ptr<FileVO> file;
    // An unset time reads as 0, the same as a seek to the start, so the event type has to tell
    // whether it counts.
    double seektime = 0;
    double volume = 0;
    bool showSyncBtn = false;
    double maxTime = 0;
    double minTime = 0;
    bool enabledReplayBtn = false;
};

} // namespace velquo
