#pragma once

#include "events/packer/PackSystemEvents.h"
#include "events/packer/PackSystemToServerEvents.h"
#include "service/socket/SendCommand.h"

namespace velquo {

class IMeetingModel;
class IRoomSettingModel;
class IStreamModel;
class IStreamService;
struct RoomSettingVO;

/// The state of the own room's screen share may have changed.
struct ScreenShareEvent : Event {
    /// Asks for the share to be played or stopped, as the room's setting says.
    static constexpr EventType SYNC_SCREEN_SHARE{"com.velquo.events.system.ScrrenShareEvent.SYNC_SCREEN_SHARE"};
    /// The own user is the sharer.
    static constexpr EventType OPEN_SCREEN_SHARE{"com.velquo.events.system.ScrrenShareEvent.OPEN_SCREEN_SHARE"};

    using Event::Event;
};

/// Remembers which share is being played: a room's setting only knows which one should be.
struct ScreenShareModel {
    QString playedStreamName;
};

/// Stores a screen-share notice in the setting of its room.
class ReSystemSyncScreenShareCommand : public Command<PackSystemEvent> {
public:
    void execute() override;

private:
    Inject<IRoomSettingModel> roomSettingModel{this};
};

/// The base of the commands about the share of the own room. Without a setting for that room they do nothing.
class OwnRoomShareCommand : public Command<> {
public:
    void execute() final;

protected:
    virtual void apply(const RoomSettingVO& setting, const UserVO& self) = 0;

private:
    Inject<IRoomSettingModel> roomSettingModel{this};
    Inject<IUserModel> userModel{this};
};

/// Catches up with a share that began before the client was ready for it.
class CheckScreenShareCommand : public OwnRoomShareCommand {
    void apply(const RoomSettingVO& setting, const UserVO& self) override;
};

/// Plays the share, connecting to its media server first if need be, or stops it.
class SyncScrrenShareCommand : public OwnRoomShareCommand {
    void apply(const RoomSettingVO& setting, const UserVO& self) override;
    void play(const QString& streamName, UserRoleType ownRole);
    void closePlayed();

    Inject<IMeetingModel> meetingModel{this};
    Inject<ScreenShareModel> shareModel{this};
    Inject<IStreamModel> streamModel{this};
    Inject<IStreamService> streamService{this};
};

/// Tells the others in the room that a share has started or ended.
class SeSystemSyncScreenShareCommand : public SendCommand<PackSystemToServerEvent> {
public:
    void execute() override;
};

} // namespace velquo
