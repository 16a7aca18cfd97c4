/*
 * Finds the microphone once, sets it up for speech and changes single settings on it afterwards.
 * getMic has to succeed first: it fills mic_, which micSetting works on and without which it
 * returns at once.
 */
#include "media/device/MicModel.h"

#include "app/log/Logger.h"
#include "service/constants/StreamConstants.h"

namespace velquo {
namespace {

std::shared_ptr<Microphone> findBest(int index) {
    const auto enhanced = Microphone::find(Microphone::Kind::ENHANCED, index);
    Logger::log_v(enhanced ? "------------------------------>增强麦克风"
                           : "------------------------------>没有        增强麦克风");
    return enhanced ? enhanced : Microphone::find(Microphone::Kind::PLAIN, index);
}

} // namespace

std::shared_ptr<Microphone> MicModel::getMic(int index) {
    // Once a microphone is kept, the index no longer matters. A search that found none leaves mic_
    // null, so the next call tries again.
    if (mic_)
        return mic_;
    mic_ = findBest(index);
    if (mic_) {
        mic_->setSettings(
            {.silenceLevel = 0, .framesPerPacket = 1, .voiceActivityDetection = true, .echoSuppression = true});
    }
    return mic_;
}

void MicModel::micSetting(const QString& propety, const Value& value) {
    if (!mic_)
        return;
    // Values of different types are brought to one text form, from which the number is derived.
    // The text "true" counts as 1, so it switches echo suppression on; the enhanced mode takes the
    // text itself.
    const QString text = std::visit([](const auto& held) { return toText(held); }, value);
    const int number = text == "true" ? 1 : toInt32(toNumber(text));

    // Starts from the current settings and changes one field, so that writing the whole set back
    // keeps the others.
    MicrophoneSettings settings = mic_->settings();
    if (propety == MicSettingConst::QUALITY)
        settings.encodeQuality = number;
    else if (propety == MicSettingConst::VOLUME)
        settings.gain = number;
    else if (propety == MicSettingConst::NOISE)
        settings.noiseSuppressionLevel = number;
    else if (propety == MicSettingConst::ECHO)
        settings.echoSuppression = number != 0;
    else if (propety == MicSettingConst::ENHANCEDMODE && mic_->isEnhanced())
        settings.enhancedMode = text;
    mic_->setSettings(settings);
    Logger::log_v(concat("micSetting: ", propety, "=", text));
}

} // namespace velquo
