/*
 * Declares the settings store: defaults are configured first, new voice records are then made from
 * them and filed by user, while the global flags follow separately from the setting word. Clearing
 * the voice records touches neither the defaults nor the flags.
 */
#pragma once

#include "platform/wiring/Actor.h"
#include "session/setting/ISettingModel.h"

#include <map>

namespace velquo {

/// Keeps the voice settings by user and decodes the session's setting word.
class SettingModel final : public Actor, public ISettingModel {
public:
    void initAudioSettingConfig(const AudioSettingVO& defaults) override { defaults_ = defaults; }
    std::shared_ptr<AudioSettingVO> newAudioSetting() const override;
    void resetAudioSetting(AudioSettingVO& setting) const override;

    // The plain decimal id, so user 42 has the key "42".
    QString getKey(int userId) const override { return QString::number(userId); }
    void addAudioSetting(int userId, std::shared_ptr<AudioSettingVO> setting) override;
    std::shared_ptr<AudioSettingVO> getAudioSetting(const QString& key) const override;
    void clearAudioSettings() override { audioSettings_.clear(); }

    void updateGlobalSetting(int word) override;
    const std::shared_ptr<GlobalSettingVO>& globalSetting() const override { return globalSetting_; }

private:
    // All zero, false or empty until `initAudioSettingConfig` runs, and new records made before
    // that get these values.
    AudioSettingVO defaults_;
    std::map<QString, std::shared_ptr<AudioSettingVO>> audioSettings_;
    // The pointer is const, so whoever holds it keeps seeing later updates.
    const std::shared_ptr<GlobalSettingVO> globalSetting_ = std::make_shared<GlobalSettingVO>();
};

} // namespace velquo
