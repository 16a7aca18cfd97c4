#pragma once

#include "events/packer/PackUserEvents.h"
#include "media/user/RoomMediaCommand.h"
#include "view/left/CardEvents.h"

namespace velquo {

/// Applies the notice that a user's camera went on or off.
class ReUserSynVideoCommand : public RoomMediaCommand<PackUserSynVideoEvent> {
public:
    void execute() override;

protected:
    void videoOn();
    void mainTeacherVideoOn() { openVideo(user->userId()); }
    /// The user is neither the room's leader nor the main teacher.
    virtual void userVideoOn() {}
    void leaderVideoOn();
    virtual void updateLeaderUI() {}
    virtual void videoOff();

    std::shared_ptr<IUser> user;

private:
    bool mayPublishOwnCamera() const;
};

/// Also chooses whom the student card shows, and refreshes the teacher's card and the own.
class ReUserSyncVideo4PadCommand : public ReUserSynVideoCommand {
public:
    void execute() override;

protected:
    void userVideoOn() override;
    void updateLeaderUI() override;
    void videoOff() override;

private:
    void checkFocusUserVideoOn();
    void checkFirstUserVideoOn();
    void setLeaderButton(AuthButtonStatus status);
};

/// Applies the notice that a user started or stopped speaking. This is also how a teacher opens a student's microphone.
class ReUserSynAudioCommand : public RoomMediaCommand<PackUserSynAudioEvent> {
public:
    void execute() override;
};

/// Also refreshes the own card.
class ReUserSyncAudio4PadCommand : public ReUserSynAudioCommand {
public:
    void execute() override;
};

/// Notes whom a room is to watch.
class ReUserSetFocusUserCommand : public RoomMediaCommand<PackUserEvent> {
public:
    void execute() override { roomModel->setFocusUser(out().targetRoomId, out().focusUserId); }

protected:
    const PackUserOut_16& out() const { return std::get<PackUserOut_16>(event().out); }
};

/// Also puts the own room's focus user on the student card.
class ReUserSetFocusUser4PadCommand : public ReUserSetFocusUserCommand {
public:
    void execute() override;
};

} // namespace velquo
