#pragma once

#include "file/events/MediaEvents.h"
#include "file/media/MediaStreamEvent.h"
#include "file/media/SharedMediaCommand.h"
#include "media/stream/StreamEvents.h"
#include "session/alert/ErrorCommand.h"

namespace velquo {

/// Makes a file the room's focus media and loads its playlist.
class OpenMediaCommand : public SharedMediaCommand<MediaEvent> {
public:
    void execute() override;
};

/// Applies a file's shared status to the player, or opens the file if the player does not hold it yet.
class SyncMediaCommand : public SharedMediaCommand<MediaEvent> {
public:
    void execute() override;

private:
    void apply(MediaVO& media);
    void seek(MediaVO& media);
};

/// Resets a file's record, and stops the player if the room was showing it.
class CloseMediaCommand : public SharedMediaCommand<MediaEvent> {
public:
    void execute() override;
};

/// Stores the duration and opens the media bar.
class MediaTotalTimeCommand : public SharedMediaCommand<NetStreamEvent> {
public:
    void execute() override;
};

/// Brings a file that has just loaded to the shared position.
class MediaLoadedCommand : public SharedMediaCommand<> {
public:
    void execute() override;
};

/// On each tick: stops at the end, holds a paused file at the shared position, and now and then reports the own one.
class MediaTimeCommand : public SharedMediaCommand<MediaStreamEvent> {
public:
    void execute() override;

private:
    bool isNear(double position) const;
    void stopPlayer();
    void holdAtSharedPosition();
    void countTick();
    void showEnd();
    void updateButton();

    std::shared_ptr<MediaVO> media_;
};

/// Tells the user that the file cannot be played; confirming closes it, unless another has taken its place.
class MediaErrorCommand : public SharedMediaCommand<Event, ErrorCommand> {
public:
    void execute() override;

protected:
    AlertVO alertVo() override;
    QString msg() const override;
    void confirm() override;

private:
    int failedFileId_ = 0;
};

} // namespace velquo
