/*
 * Carries out what is done in the student's and the teacher's voice dialogs.
 * VoiceDialogCommand::execute is the common way in: it drops events without a setting, logs the
 * rest and hands the setting to the apply of the derived command. The setting already holds the
 * new values, so apply only picks which of them go to the microphone or camera. The change
 * commands then publish it for the server, while the close commands save it locally.
 */
#include "tools/voice/VoiceDialogCommands.h"

#include "app/log/Logger.h"
#include "events/packer/PackSystemToServerEvents.h"
#include "media/device/ICamModel.h"
#include "media/device/IMicMode.h"
#include "platform/device/System.h"
#include "service/constants/StreamConstants.h"
#include "session/setting/ISettingModel.h"
#include "session/user/IUserModel.h"
#include "tools/voice/VoiceSettingUtil.h"
#include "view/popup/PopupEvents.h"

namespace velquo {

using namespace MicSettingConst;
using namespace VoiceSettingUtil;

void VoiceDialogCommand::execute() {
    const auto setting = event().settingVo;
    // Ending here lets every apply take a reference and do without a null test of its own.
    if (!setting)
        return;
    Logger::log_fc("audio", concat(event().type(), " userId=", event().userId, " volume=", setting->volume,
                                   " noiseLevel=", setting->noiseLevel));
    apply(*setting);
}

void VoiceDialogCommand::publish(const AudioSettingVO& setting) const {
    // Addressed to the user the dialog is about, who need not be the own user;
    // SeSystemModifyVoiceSettingCommand decides on that id whether to forward the record.
    dispatch(PackSystemToServerModifyVoiceSettingEvent{PackSystemToServerModifyVoiceSettingEvent::MODIFY_VOICE_SETTING,
                                                       event().userId, setting});
}

void VoiceDialogCommand::restoreDefaults(AudioSettingVO& setting) const {
    // The callers pass the object behind event().settingVo, so resetting it in place is enough for
    // the UPDATE below to carry the defaults to the dialog.
    settingModel->resetAudioSetting(setting);
    dispatch(SpeechViewEvent{SpeechViewEvent::UPDATE, event().userId, event().settingVo});
}

bool VoiceDialogCommand::isAboutSelf() const {
    return userModel->isSelf(event().userId);
}

void StudentAudioSettingChange::apply(AudioSettingVO& setting) {
    // Only the changed part is applied, and to the own microphone whatever user id the event
    // names. Any type but the first two counts as a change of ECHO.
    if (event().type() == StudentSpeechViewEvent::LYSETTING)
        applyToMic(*micModel, setting, {VOLUME});
    else if (event().type() == StudentSpeechViewEvent::ZYSETTING)
        applyToMic(*micModel, setting, {NOISE});
    else
        applyToMic(*micModel, setting, {ECHO});
    publish(setting);
}

void StudentSpeechHuiFuCommand::apply(AudioSettingVO& setting) {
    // The reset has to come first, as applyToMic takes its values from the setting.
    restoreDefaults(setting);
    applyToMic(*micModel, setting, {NOISE, VOLUME, ECHO});
}

void StudentSpeechCloseCommand::execute() {
    // Closing comes before the shared checks, so the popup goes away even when the event has no
    // setting and nothing can be saved.
    dispatch(PopupViewEvent{PopupViewEvent::CLOSE_AUDIO_SETTING});
    VoiceDialogCommand::execute();
}

void StudentSpeechCloseCommand::apply(AudioSettingVO& setting) {
    saveLocally(settingModel->getKey(event().userId), setting);
}

void StudentSystemBtnClick::execute() {
    Logger::log_fc("audio", "opening the system's sound settings");
    System::current().openSoundSettings();
}

void TeachAudioSettingChange::apply(AudioSettingVO& setting) {
    // When the dialog is about another user the own devices stay as they are, and the change is
    // only published.
    if (isAboutSelf()) {
        const EventType change = event().type();
        if (change == TeachSpeechViewEvent::LYSETTING)
            applyToMic(*micModel, setting, {VOLUME});
        else if (change == TeachSpeechViewEvent::ZYSETTING)
            applyToMic(*micModel, setting, {NOISE});
        else if (change == TeachSpeechViewEvent::OPENORCLOSE)
            applyToMic(*micModel, setting, {ECHO});
        else if (change == TeachSpeechViewEvent::YYPZSET)
            applyToMic(*micModel, setting, {QUALITY});
        else if (change == TeachSpeechViewEvent::SPPZSET)
            camModel->setQuality(setting.videoQuality);
    }
    // Published for whichever user the dialog is about, even when the type matched none of the
    // branches above.
    publish(setting);
}

void TeachSpeechHuiFuCommand::apply(AudioSettingVO& setting) {
    restoreDefaults(setting);
    // The dialog has been refreshed for any user by now, but the devices here follow only the own
    // user's defaults.
    if (isAboutSelf()) {
        applyToMic(*micModel, setting, {NOISE, VOLUME, ECHO});
        camModel->setQuality(setting.videoQuality);
    }
    // Comes after the reset, so that the defaults are sent and not the values they replaced.
    publish(setting);
}

void TeachSpeechCloseCommand::execute() {
    dispatch(PopupViewEvent{PopupViewEvent::CLOSE_TEACH_AUDIO_SETTING});
    VoiceDialogCommand::execute();
}

void TeachSpeechCloseCommand::apply(AudioSettingVO& setting) {
    // Another user's setting is not saved on this machine; TeachAudioSettingChange has already
    // published each change to it.
    if (isAboutSelf())
        saveLocally(settingModel->getKey(event().userId), setting);
}

} // namespace velquo
