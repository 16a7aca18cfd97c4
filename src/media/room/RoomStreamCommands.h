#pragma once

#include "media/user/RoomMediaCommand.h"
#include "platform/events/WorkByTurns.h"
#include "session/entry/EntryEvents.h"

#include <deque>

namespace velquo {

class ISettingModel;
class IStreamService;
class ISystemModel;

/// Opens the audio and video of a user who is in the room. A newcomer never takes the student card from another.
class CheckUserSteamsCommand : public RoomMediaCommand<CheckUserStreamsEvent> {
public:
    void execute() override;

private:
    void checkVideo(const std::shared_ptr<IUser>& user);
    void checkAudio(IUser& user);
};

/// The base of the commands that go through all streams of the own room.
class RoomStreamsCommand : public RoomMediaCommand<> {
protected:
    /// Whether the named connection is up and the room entered; if not, it logs which is missing.
    bool isReady(const QString& connectionName) const;

    Inject<IStreamService> streamService{this};
    Inject<ISystemModel> systemModel{this};
};

/// Opens the audio of everybody in the own room who may speak and does, and closes that of the others. A room of a
/// thousand takes several turns: each user is switched as the room stands when the user's turn comes, and a later run
/// takes the place of one still switching.
class InitUsersAudioCommand : public RoomStreamsCommand {
public:
    void execute() override;
    /// Drops the users still to be switched.
    static void stop() { running.reset(); }

private:
    void switchNext();
    [[nodiscard]] bool hasUsersLeft() const { return !users_.empty(); }
    void letGoWhenDone();

    /// The run that switches now, which keeps itself alive until its users are done.
    static inline std::shared_ptr<InitUsersAudioCommand> running;
    int roomId_ = 0;
    std::deque<int> users_;
    WorkByTurns switching_{this, &InitUsersAudioCommand::switchNext, &InitUsersAudioCommand::hasUsersLeft,
                           NextTurn::AfterPainting, &InitUsersAudioCommand::letGoWhenDone};
};

/// Opens the shown student's video or, in video teaching, the videos of all.
class InitUsersVideoCommand : public RoomStreamsCommand {
public:
    void execute() override;

protected:
    void initRoomVideoUsers(const UserList& videoUsers);

    Inject<ISettingModel> settingModel{this};
};

/// The pad chooses the videos as the library does.
using InitUsersVideo4PadCommand = InitUsersVideoCommand;

/// Starts the room's videos when the video connection comes up after the room was entered.
class CheckLeftVideoViewStatusCommand : public RoomStreamsCommand {
public:
    void execute() override;
};

/// Puts the room's focus user on the student card or, without one, the first video user.
class CheckShowSecondUserCommand : public RoomMediaCommand<> {
public:
    void execute() override;
};

/// Puts a user on the student card, and opens the user's video if it is on. The choice of the shown student stays.
class ShowFocusUserCommand : public RoomMediaCommand<> {
public:
    /// What becomes of the video of the student shown so far.
    enum class FormerVideo { KEEP, HIDE };

    explicit ShowFocusUserCommand(std::shared_ptr<IUser> user, FormerVideo former = FormerVideo::KEEP)
        : user_(std::move(user)), former_(former) {}
    void execute() override;

private:
    std::shared_ptr<IUser> user_;
    FormerVideo former_;
};

/// Shows the first video user other than the room's host, or nobody when there is none.
class OpenTheFirstUserVideoCommand : public RoomMediaCommand<> {
public:
    void execute() override;
};

} // namespace velquo
