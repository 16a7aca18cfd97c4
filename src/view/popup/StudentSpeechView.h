#pragma once

#include "ui/VqSprite.h"

namespace velquo {

class VqSettingSelfView;
enum class VoicePanelCode;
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
    void onClick(VoicePanelCode code);
    /// 0 to 100.
    void onVolume(double volume);
    /// 0 to 30.
    void onNoise(double suppression);
    void raise(EventType type);

    std::shared_ptr<VqSettingSelfView> panel_;
    int userId_ = 0;
    std::shared_ptr<AudioSettingVO> settings_;
};

} // namespace velquo
