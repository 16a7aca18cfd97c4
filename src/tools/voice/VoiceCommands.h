#pragma once

#include "events/packer/PackSystemEvents.h"
#include "events/packer/PackSystemToServerEvents.h"
#include "service/socket/SendCommand.h"

namespace velquo {

class ICamModel;
class IMeetingModel;
class IMicMode;
class ISettingModel;

/// After the login reply: applies and publishes the own voice settings, and decodes the session's setting word.
class InitSettingCommand : public Command<> {
public:
    void execute() override;

protected:
    virtual void onNoMicrophone() {}

private:
    std::shared_ptr<AudioSettingVO> ownSetting(int userId, const QString& micName);
    void setAudioSetting2Mic(const AudioSettingVO& setting);

    Inject<IMeetingModel> meetingModel{this};
    Inject<IMicMode> micModel{this};
    Inject<ISettingModel> settingModel{this};
    Inject<IUserModel> userModel{this};
};

/// Also tells the user when there is no microphone.
class InitSetting4Pad : public InitSettingCommand {
    void onNoMicrophone() override;
};

/// Stores a user's voice settings, brought into their ranges, and applies them when they are the own user's.
class ReSystemModifyVoiceSetting : public Command<PackSystemGetVoiceSettingEvent> {
public:
    void execute() override;

protected:
    virtual void update2UI(int /*userId*/, const std::shared_ptr<AudioSettingVO>& /*setting*/) {}

private:
    void applyToOwnDevices(int userId, const AudioSettingVO& setting);

    Inject<ICamModel> camModel{this};
    Inject<IMeetingModel> meetingModel{this};
    Inject<IMicMode> micModel{this};
    Inject<ISettingModel> settingModel{this};
    Inject<IUserModel> userModel{this};
};

/// Also refreshes that user's voice dialog.
class ReSystemModifyVoiceSetting4Pad : public ReSystemModifyVoiceSetting {
    void update2UI(int userId, const std::shared_ptr<AudioSettingVO>& setting) override;
};

/// Asks the server for a user's voice settings.
class SeSystemGetVoiceSettingCommand : public SendCommand<PackSystemToServerGetVoiceSettingEvent> {
public:
    void execute() override;
};

/// Leaves the own voice settings with the server.
class SeSystemSetVoiceSettingCommand : public SendCommand<PackSystemToServerSetVoiceSettingEvent> {
public:
    void execute() override;
};

/// A change of the own settings is for the server alone; another user's is passed on to that user.
class SeSystemModifyVoiceSettingCommand : public SendCommand<PackSystemToServerModifyVoiceSettingEvent> {
public:
    void execute() override;
};

} // namespace velquo
