#pragma once

#include "media/user/UserStreamCommand.h"

#include <QSize>

namespace velquo {

class ICamModel;
class IMessageModel;
class ISettingModel;
class ISystemModel;

// These commands check neither rights nor flags: whoever raises their events has decided.

/// The base of the commands that switch one user's video.
class UserVideoCommand : public UserStreamCommand<UserVideoEvent, StreamMedia::VIDEO> {
public:
    /// Recounts the video users of the own room, which refreshes the student card's badge.
    void execute() override { videoOnUserNum = userModel->updateRoomVideoUserNum(ownRoomId()); }

protected:
    int videoOnUserNum = 0;
};

/// Publishes the own camera or plays another user's video, and tells the cards and the marquee.
class OpenUserVideoCommand : public UserVideoCommand {
public:
    void execute() override;

protected:
    StreamSettingVO newSettingVo(const IUser& owner) const;
    /// Null when there is no camera, after an alert the first time in a class.
    std::shared_ptr<VideoSource> attachOwnCamera();

    Inject<ICamModel> camModel{this};
    Inject<IMessageModel> messageModel{this};
    Inject<ISystemModel> systemModel{this};
};

/// Closes a user's video, also when the user has left.
class CloseUserVideoCommand : public UserVideoCommand {
public:
    void execute() override;
};

/// Also puts the student card away once nobody is left to show on it.
class CloseUserVideo4PadCommand : public CloseUserVideoCommand {
public:
    void execute() override;

protected:
    Inject<ISettingModel> settingModel{this};
};

/// Stops or resumes receiving a video, and puts it into the event for the cards. The own camera stays published.
class ReceiveUserVideoCommand : public UserVideoCommand {
public:
    void execute() override;

protected:
    Inject<ICamModel> camModel{this};
};

/// Hands the cards the current video of a user whose camera is on.
class GetUserVideoStreamCommand : public UserStreamCommand<GetUserStreamEvent, StreamMedia::VIDEO> {
public:
    void execute() override;

protected:
    Inject<ICamModel> camModel{this};
};

/// Chooses the own camera's size: large for the main teacher, small when many videos run at once.
class CheckUserCameraWH : public RoomMediaCommand<> {
public:
    void execute() override;

protected:
    QSize captureSize() const;

    Inject<ISettingModel> settingModel{this};
};

} // namespace velquo
