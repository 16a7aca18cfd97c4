#pragma once

#include "media/connection/NetConnectEvent.h"
#include "media/stream/StreamSettingVO.h"
#include "media/user/RoomMediaCommand.h"

#include <optional>

namespace velquo {

class IMeetingModel;
class IStreamModel;
class IStreamService;
class ISystemModel;

/// The base of the commands that follow a media connection that goes down and comes back.
class MediaOutageCommand : public RoomMediaCommand<NetConnectEvent> {
protected:
    /// What the event's connection carries of a user's streams; none for the screen share's.
    std::optional<StreamMedia> carriedMedia() const;
    QString streamOf(int userId, StreamMedia media) const;
    /// Whether the own user is in a room, so that its cards and streams matter.
    bool isInClass() const;

    Inject<IMeetingModel> meetingModel{this};
    Inject<IStreamModel> streamModel{this};
    Inject<IStreamService> streamService{this};
    Inject<ISystemModel> systemModel{this};
};

/// Shows at once on the cards that the own streams of a lost connection are no longer sent.
class MediaInterruptedCommand : public MediaOutageCommand {
public:
    void execute() override;
};

/// Tells the student that sound and picture have been gone for long, and are still being brought back.
class MediaStillDownCommand : public Command<NetConnectEvent> {
public:
    /// The name of its alert, which goes away by itself once everything is back.
    static inline const QString ALERT_NAME = "media.stillDown";

    void execute() override;
};

/// Plays and publishes again, once a lost connection is back, what was running on it and what the room still wants:
/// the own camera, and in a group room every voice. The connection's success has already brought the teacher, the
/// voices of those who speak and the shown video back.
class MediaRestoredCommand : public MediaOutageCommand {
public:
    void execute() override;

private:
    void reopen(StreamMedia media);
    void open(int userId, StreamMedia media);
};

} // namespace velquo
