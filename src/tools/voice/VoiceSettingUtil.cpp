/*
 * Moves an audio settings record to and from its two users. The microphone gets single values,
 * each looked up by its key; the local store holds the whole record as JSON under a key that the
 * caller picks.
 */
#include "tools/voice/VoiceSettingUtil.h"

#include "app/storage/FlashCookie.h"
#include "media/device/IMicMode.h"
#include "service/constants/StreamConstants.h"
#include "session/setting/AudioSettingVO.h"

#include <QJsonObject>

namespace velquo::VoiceSettingUtil {

namespace {

IMicMode::Value valueOf(const AudioSettingVO& setting, const QString& key) {
    if (key == MicSettingConst::VOLUME)
        return setting.volume;
    if (key == MicSettingConst::NOISE)
        return setting.noiseLevel;
    if (key == MicSettingConst::QUALITY)
        return setting.quality;
    if (key == MicSettingConst::ECHO)
        return setting.isEchoSuppression;
    // Every key but the four above ends here, so a new key needs its own branch.
    return setting.enhancedOptionMode;
}

} // namespace

void applyToMic(IMicMode& mic, const AudioSettingVO& setting, std::initializer_list<QString> keys) {
    for (const QString& key : keys)
        mic.micSetting(key, valueOf(setting, key));
}

void saveLocally(const QString& key, const AudioSettingVO& setting) {
    FlashCookie::setValue(key, setting.encode2Json());
}

void loadLocally(const QString& key, AudioSettingVO& setting) {
    // Without a stored entry the record keeps the values it came with.
    if (FlashCookie::contains(key))
        setting.decodeJson(FlashCookie::getValue(key).toObject());
}

} // namespace velquo::VoiceSettingUtil
