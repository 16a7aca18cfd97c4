#pragma once

#include "media/user/RoomMediaCommand.h"
#include "view/left/CardEvents.h"

namespace velquo {

class ICamModel;
class IMicMode;
class ISettingModel;
class IUIModel;

/// The camera switch of the own card.
class OneSelfVideoClickCommand : public RoomMediaCommand<OneselfSpEvent> {
public:
    void execute() override;

protected:
    Inject<ICamModel> camModel{this};
};

/// A switch of the own microphone.
class OwnMicrophoneSwitchCommand : public RoomMediaCommand<UserSwitchEvent> {
public:
    explicit OwnMicrophoneSwitchCommand(const char* logName) : logName_(logName) {}
    void execute() override;

private:
    const char* logName_;
};

/// On the own card.
struct OneSelfSoundClickCommand : OwnMicrophoneSwitchCommand {
    OneSelfSoundClickCommand() : OwnMicrophoneSwitchCommand("OneSelfSoundClickCommand") {}
};

/// On the own tile of a group room.
struct LeftGroupUserAudioClickCommand : OwnMicrophoneSwitchCommand {
    LeftGroupUserAudioClickCommand() : OwnMicrophoneSwitchCommand("LeftGroupUserAudioClickCommand") {}
};

/// Opens the own voice settings, if there is a microphone.
class OneSelfSettingClickCommand : public RoomMediaCommand<> {
public:
    void execute() override;

protected:
    Inject<IMicMode> micModel{this};
    Inject<ISettingModel> settingModel{this};
};

/// Hides or shows the leader's video, on this pad only.
class LeaderSpHideBtnClickCommand : public RoomMediaCommand<LeaderSpEvent> {
public:
    void execute() override;
};

/// Opens the picker with the other video users, or asks the open picker to close.
class StudentVideoClickPageCommand : public RoomMediaCommand<StudentSpEvent> {
public:
    void execute() override;

protected:
    Inject<IUIModel> uiModel{this};
};

/// Notes that the picker has closed.
class VideoUserListClosedCommand : public Command<> {
public:
    void execute() override;

protected:
    Inject<IUIModel> uiModel{this};
};

/// Makes the picked student the shown one.
class VideoUserListItemClick : public RoomMediaCommand<VideoUserListItemEvent> {
public:
    void execute() override;
};

} // namespace velquo
