/*
 * Hands out voice settings built from configured defaults, stores them by user key, and turns the
 * bits of a setting word into flags. Stored records are shared with the callers, so a change to
 * one shows up in later lookups. The flags live in one record that is rewritten in place and then
 * announced.
 */
#include "session/setting/SettingModel.h"

#include "service/constants/SessionConstants.h"
#include "session/setting/SettingModelEvent.h"

namespace velquo {

std::shared_ptr<AudioSettingVO> SettingModel::newAudioSetting() const {
    auto setting = std::make_shared<AudioSettingVO>();
    resetAudioSetting(*setting);
    // The reset leaves the microphone mode alone, so a new record needs it set separately; its
    // name stays empty and its second volume 0.
    setting->enhancedOptionMode = defaults_.enhancedOptionMode;
    return setting;
}

void SettingModel::resetAudioSetting(AudioSettingVO& setting) const {
    setting.volume = defaults_.volume;
    setting.isEchoSuppression = defaults_.isEchoSuppression;
    setting.noiseLevel = defaults_.noiseLevel;
    setting.quality = defaults_.quality;
    setting.fluent = defaults_.fluent;
    setting.videoQuality = defaults_.videoQuality;
}

void SettingModel::addAudioSetting(int userId, std::shared_ptr<AudioSettingVO> setting) {
    // A second call for the same user replaces the earlier record.
    audioSettings_[getKey(userId)] = std::move(setting);
}

std::shared_ptr<AudioSettingVO> SettingModel::getAudioSetting(const QString& key) const {
    const auto found = audioSettings_.find(key);
    return found == audioSettings_.end() ? nullptr : found->second;
}

void SettingModel::updateGlobalSetting(int word) {
    using enum GlobalSettingConst;
    // Each of the nine flags below is assigned on every call, so a bit missing from the word
    // switches its flag off. The fields outside the word keep their values.
    GlobalSettingVO& setting = *globalSetting_;
    setting.isJoinRoom = hasBit(word, ISALLOWJOIN);
    setting.isWZ = hasBit(word, CAN_CHAT);
    setting.isQQ = hasBit(word, ISSCREENTALK);
    setting.isChangeRoom = hasBit(word, MEMBER_CHANGE_CLASSROOM);
    setting.trialAverage = hasBit(word, TRIAL_AVERAGE);
    setting.isMF = hasBit(word, MAGIC_SMILE);
    setting.isTM = hasBit(word, MICRO_SORT);
    setting.splitGroupByRoles = hasBit(word, SPLIT_GROUP_BY_ROLES);
    setting.isVideoTeaching = hasBit(word, VIDEO_TEACHING);
    // Comes last because the event carries the same record, and listeners must find it fully
    // decoded. It is sent even if the word has not changed.
    dispatch(SettingModelEvent{SettingModelEvent::UPDATE, globalSetting_});
}

} // namespace velquo
