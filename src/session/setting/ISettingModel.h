#pragma once

#include "session/setting/AudioSettingVO.h"
#include "session/setting/GlobalSettingVO.h"

#include <memory>

namespace velquo {

/// Each user's voice settings, and the session's global settings.
class ISettingModel {
public:
    virtual ~ISettingModel() = default;

    virtual void initAudioSettingConfig(const AudioSettingVO& defaults) = 0;
    /// A record with the configured defaults; it is not stored.
    [[nodiscard]] virtual std::shared_ptr<AudioSettingVO> newAudioSetting() const = 0;
    /// Back to the defaults, but for the name, the second volume and the microphone mode.
    virtual void resetAudioSetting(AudioSettingVO& setting) const = 0;

    /// The key of a user's voice settings, here and in local storage. It is the same for every microphone.
    [[nodiscard]] virtual QString getKey(int userId) const = 0;
    virtual void addAudioSetting(int userId, std::shared_ptr<AudioSettingVO> setting) = 0;
    /// Null if nothing is stored under the key.
    [[nodiscard]] virtual std::shared_ptr<AudioSettingVO> getAudioSetting(const QString& key) const = 0;
    /// Forgets every user's voice settings, for the next class.
    virtual void clearAudioSettings() = 0;

    /// Decodes a word of `GlobalSettingConst` bits into the record and announces it.
    virtual void updateGlobalSetting(int word) = 0;
    /// Never null: one record, updated in place.
    [[nodiscard]] virtual const std::shared_ptr<GlobalSettingVO>& globalSetting() const = 0;
};

} // namespace velquo
