#pragma once

#include <QString>

#include <initializer_list>

namespace velquo {

class IMicMode;
struct AudioSettingVO;

namespace VoiceSettingUtil {

/// Hands the microphone those of the record's values that the `MicSettingConst` keys name, in their order.
void applyToMic(IMicMode& mic, const AudioSettingVO& setting, std::initializer_list<QString> keys);

/// Both do nothing while the local store is not open.
void saveLocally(const QString& key, const AudioSettingVO& setting);
void loadLocally(const QString& key, AudioSettingVO& setting);

} // namespace VoiceSettingUtil

} // namespace velquo
