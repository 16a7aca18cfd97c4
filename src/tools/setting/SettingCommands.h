#pragma once

#include "events/packer/PackSystemEvents.h"
#include "events/packer/PackSystemToServerEvents.h"
#include "service/socket/SendCommand.h"
#include "tools/setting/GlobalSettingPopupEvent.h"

namespace velquo {

class IMeetingModel;
class ISettingModel;
class ISystemModel;
class IUIModel;

/// Stores the setting word that the server has sent.
class ReSystemSyncSettingCommand : public Command<PackSystemSyncSettingEvent> {
public:
    void execute() override;

private:
    Inject<IMeetingModel> meetingModel{this};
    Inject<ISystemModel> systemModel{this};
};

/// Also decodes the word, and brings the controls and cameras that depend on it up to date.
class ReSystemSyncSetting4Pad : public ReSystemSyncSettingCommand {
public:
    void execute() override;

private:
    void switchVideoTeaching(bool isOn);

    Inject<ISettingModel> settingModel{this};
    Inject<IUserModel> userModel{this};
};

/// Tells the group switcher whether the own user may change room.
class SettingChangeRoomCommand : public Command<> {
public:
    void execute() override;

private:
    Inject<ISettingModel> settingModel{this};
    Inject<IUserModel> userModel{this};
};

/// Applies a class-wide change of rights to the own room, as if a notice had come for each user.
class ReSystemChanageAllSettingCommand : public Command<PackSystemEvent> {
public:
    void execute() override;

private:
    void change(IUser& user, UserAuthType right, RightChange how);
    void switchSpeaking(IUser& user, bool isOn);

    Inject<IUserModel> userModel{this};
};

// The teacher's side.

/// Sends a new setting word to the whole session.
class SeSystemSyncSettingCommand : public SendCommand<PackSystemToServerSyncSettingEvent> {
public:
    void execute() override;
};

/// Sends a class-wide change of rights.
class SeSystemChangeAllSettingCommand : public SendCommand<PackSystemToServerChangeSettingEvent> {
public:
    void execute() override;
};

/// Asks for the setting word with one switch changed. The own word changes when the server sends it back.
class GlobalSettingBtnClickCommand : public Command<GlobalSettingPopupEvent> {
public:
    void execute() override;

private:
    Inject<IMeetingModel> meetingModel{this};
};

/// Asks for one right to be changed for all members.
class GlobalSettingThreeBtnClickCommand : public Command<GlobalSettingPopupEvent> {
public:
    void execute() override;
};

/// Counts who holds which right, and opens the settings popup.
class OpenGolbalSettingPanel : public Command<> {
public:
    void execute() override;

private:
    Inject<ISettingModel> settingModel{this};
    Inject<IUIModel> uiModel{this};
    Inject<IUserModel> userModel{this};
};

} // namespace velquo
