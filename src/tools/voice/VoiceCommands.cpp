/*
 * Brings voice settings to the models, the microphone and the camera, and exchanges them with the
 * server. At the start InitSettingCommand finds or creates the own setting, applies it and reports
 * it. Settings received later go through takeOver, which limits their values, before they are
 * stored, shown and, for the own user, applied to the devices. The Se commands only pack an event
 * into a record and send it.
 */
#include "tools/voice/VoiceCommands.h"

#include "app/log/Logger.h"
#include "media/device/DeviceCommands.h"
#include "media/device/ICamModel.h"
#include "media/device/IMicMode.h"
#include "media/stream/StreamEvents.h"
#include "media/stream/StreamUtil.h"
#include "service/constants/StreamConstants.h"
#include "session/meeting/IMeetingModel.h"
#include "session/setting/ISettingModel.h"
#include "tools/voice/VoiceSettingUtil.h"
#include "view/popup/SpeechViewEvents.h"

#include <algorithm>
#include <cmath>

namespace velquo {

using namespace MicSettingConst;
using namespace VoiceSettingUtil;

namespace {

constexpr int MAX_VIDEO_QUALITY = 100;

// NaN leaves the field as it was, and has to be caught here because std::clamp would pass it
// through. With a max of 100, a received 130 becomes 100 and -5 becomes 0.
void takeIfNumber(double& field, double received, double max) {
    if (!std::isnan(received))
        field = std::clamp(received, 0.0, max);
}

void takeOver(AudioSettingVO& setting, const VoiceSetting& received) {
    takeIfNumber(setting.volume, received.volume, MAX_VOLUME);
    takeIfNumber(setting.fluent, received.bufferTime, MAX_FLUENT);
    // MAX_NOISE is the lower bound here, as std::clamp needs it to be no greater than 0: noise
    // levels are negative or zero.
    setting.noiseLevel = std::clamp(received.noiseSuppressionLevel, MAX_NOISE, 0);
    setting.quality = std::clamp(received.encodeQuality, 0, MAX_QUALITY);
    setting.videoQuality = std::clamp(received.videoQuality, 0, MAX_VIDEO_QUALITY);
    setting.isEchoSuppression = received.isEchosuppression;
    setting.enhancedOptionMode = received.enhancedOptionMode;
}

} // namespace

void InitSettingCommand::execute() {
    const auto self = userModel->userself();
    const auto meeting = meetingModel->meetingVO();
    if (!self || !meeting)
        return;
    const auto mic = micModel->getMic();
    // A missing microphone does not end the command: the setting is still prepared, with an empty
    // name if it is new, and reported to the server.
    if (!mic)
        onNoMicrophone();

    const auto setting = ownSetting(self->userId(), mic ? mic->name() : "");
    setAudioSetting2Mic(*setting);
    dispatch(PackSystemToServerSetVoiceSettingEvent{PackSystemToServerSetVoiceSettingEvent::SET_VOICE_SETTING,
                                                    self->userId(), *setting});
    settingModel->updateGlobalSetting(meeting->setting);
}

std::shared_ptr<AudioSettingVO> InitSettingCommand::ownSetting(int userId, const QString& micName) {
    const QString key = settingModel->getKey(userId);
    auto setting = settingModel->getAudioSetting(key);
    if (!setting) {
        setting = settingModel->newAudioSetting();
        setting->name = micName;
        settingModel->addAudioSetting(userId, setting);
    }
    // Loading has to come before saving; the other way round, the model's values would replace
    // those kept locally.
    loadLocally(key, *setting);
    saveLocally(key, *setting);
    return setting;
}

void InitSettingCommand::setAudioSetting2Mic(const AudioSettingVO& setting) {
    // This list includes ENHANCEDMODE, which applyToOwnDevices leaves out.
    applyToMic(*micModel, setting, {VOLUME, NOISE, QUALITY, ECHO, ENHANCEDMODE});
}

void InitSetting4Pad::onNoMicrophone() {
    run<NoMicCommand>();
}

void ReSystemModifyVoiceSetting::execute() {
    const int userId = event().obj.userId;
    auto setting = settingModel->getAudioSetting(settingModel->getKey(userId));
    // A user without a setting starts from the model's new one, so a number received as NaN keeps
    // that setting's initial value.
    if (!setting)
        setting = settingModel->newAudioSetting();
    takeOver(*setting, event().obj);
    settingModel->addAudioSetting(userId, setting);

    // Called after takeOver, so that the dialog shows the limited values and not the received
    // ones.
    update2UI(userId, setting);
    if (userModel->isSelf(userId))
        applyToOwnDevices(userId, *setting);
}

void ReSystemModifyVoiceSetting::applyToOwnDevices(int userId, const AudioSettingVO& setting) {
    applyToMic(*micModel, setting, {VOLUME, NOISE, ECHO, QUALITY});
    Logger::log(
        concat("ReSystemModifyVoiceSetting videoQuality=", setting.videoQuality, " bufferTime=", setting.fluent));
    camModel->setQuality(setting.videoQuality);
    // The stream id is formed from the meeting, so without one the buffer time is not announced,
    // though the microphone and camera are already set.
    if (const auto meeting = meetingModel->meetingVO())
        dispatch(NetStreamSettingEvent{NetStreamSettingEvent::CHANGE,
                                       StreamUtil::getStreamId(*meeting, userId, StreamMedia::AUDIO),
                                       StreamConst::BUFF_TIME, toText(setting.fluent)});
}

void ReSystemModifyVoiceSetting4Pad::update2UI(int userId, const std::shared_ptr<AudioSettingVO>& setting) {
    dispatch(SpeechViewEvent{SpeechViewEvent::UPDATE, userId, setting});
}

void SeSystemGetVoiceSettingCommand::execute() {
    PackSystemCmd_13 record;
    record.targetUserId = event().uId;
    send(record);
}

void SeSystemSetVoiceSettingCommand::execute() {
    PackSystemCmd_14 record;
    record.targetUserId = event().userId;
    record.vo = event().audioSetting;
    send(record);
}

void SeSystemModifyVoiceSettingCommand::execute() {
    PackSystemCmd_15 record;
    record.targetUserId = event().userId;
    record.vo = event().audioSetting;
    // For a change to user 42 made by someone else the list is just 42; for an own change it keeps
    // its initial value.
    if (!userModel->isSelf(record.targetUserId))
        record.forwardUserList = {record.targetUserId};
    send(record);
}

} // namespace velquo
