#pragma once

#include "ui/VqSprite.h"

namespace velquo {

struct AudioSettingVO;

/// A participant's voice-settings dialog. It edits the very record that it was given, and sends it with its events.
class StudentSpeechView : public VqSprite {
public:
    int userId() const { return userId_; }
    const std::shared_ptr<AudioSettingVO>& settingVo() const { return settings_; }
    void setData(int userId, std::shared_ptr<AudioSettingVO> settingVo);

protected:
    void createChildren() override;

private:
    /// What the panel's buttons report.
    enum Click { CLOSE_BOX = 1, ECHO_OFF = 2, ECHO_ON = 3, CONFIRM = 4, RESET = 5, SYSTEM_SETTINGS = 6 };

    void onClick(int code);
    /// 0 to 100.
    void onVolume(double volume);
    /// 0 to 30.
    void onNoise(double suppression);
    void raise(EventType type);

    int userId_ = 0;
    std::shared_ptr<AudioSettingVO> settings_;
};

} // namespace velquo
