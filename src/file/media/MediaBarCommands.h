#pragma once

#include "file/events/MediaEvents.h"
#include "file/media/SharedMediaCommand.h"

namespace velquo {

// The requests of a media bar that takes input, which the pad's does not.

/// Pauses, plays, seeks or replays; the opener and technical support do so for the class.
class MediaPlayerCommand : public SharedMediaCommand<MediaPlayerEvent> {
public:
    void execute() override;

private:
    void pause(MediaVO* media);
    void play(int fileId);
    void seek(MediaVO& media, double position);
};

/// Makes the class jump to the shared position once more.
class MediaPlayerRefreshCommand : public SharedMediaCommand<MediaPlayerEvent> {
public:
    void execute() override;
};

/// Sets the player's volume from a slider of 0 to 100.
class MediaPlayerVolumeCommand : public Command<MediaPlayerEvent> {
public:
    void execute() override;
};

} // namespace velquo
