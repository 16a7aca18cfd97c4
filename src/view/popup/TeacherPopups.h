#pragma once

#include "platform/wiring/Mediator.h"
#include "session/setting/GlobalSettingVO.h"
#include "ui/VqSprite.h"

namespace velquo {

// The dialogs of a teacher's client. They are wired to their commands, but the pad gives them no face and opens none.

struct AudioSettingVO;

/// The teacher's voice-settings dialog.
class TeachSpeechView : public Sprite {
public:
    int userId() const { return 0; }
    void setData(int /*userId*/, const std::shared_ptr<AudioSettingVO>& /*settingVo*/) {}
};

/// Passes on what is done in the teacher's voice dialog, and gives it fresh settings of its user.
class TeachSpeechViewMediator : public Mediator<TeachSpeechView> {
protected:
    void onRegister() override;
};

/// The switches of the whole session.
class GlobalSettingPopup : public VqSprite {
public:
    void setData(const GlobalSettingVO& /*settings*/) {}
    void close() {}
};

/// Passes on what is switched in the global settings, and keeps them up to date.
class GlobalSettingPopupMediator : public Mediator<GlobalSettingPopup> {
protected:
    void onRegister() override;
};

/// The title bar of a panel.
class PanelBar : public Sprite {
public:
    void showMinBtn(bool /*shown*/) {}
};

/// Passes on a title bar's requests to enlarge or shrink its panel.
class PanelBarMediator : public Mediator<PanelBar> {
protected:
    void onRegister() override;
};

} // namespace velquo
