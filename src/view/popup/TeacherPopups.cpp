/*
 * Wires the teacher's dialogs and the panel title bar to the bus. What a view raises is forwarded
 * outward, while updates for the two settings dialogs come back in and are handed to the view. The
 * title bar only sends.
 */
#include "view/popup/TeacherPopups.h"

#include "tools/setting/GlobalSettingPopupEvent.h"
#include "view/left/CardEvents.h"
#include "view/popup/PopupEvents.h"
#include "view/popup/SpeechViewEvents.h"

namespace velquo {

void TeachSpeechViewMediator::onRegister() {
    using Action = TeachSpeechViewEvent;
    forwardToBus({Action::LYSETTING, Action::ZYSETTING, Action::OPENORCLOSE, Action::SPPZSET, Action::YYPZSET,
                  Action::LIUCHANG, Action::CLOSE, Action::RECOVERY, Action::SYSTEM_BTN_CLICK});
    addContextListener(SpeechViewEvent::UPDATE, [this](SpeechViewEvent& event) {
        // An update names its user, and one for somebody else is dropped.
        if (event.userId == view().userId())
            view().setData(event.userId, event.settingVo);
    });
}

void GlobalSettingPopupMediator::onRegister() {
    using Action = GlobalSettingPopupEvent;
    // The list also holds a type from LeftDownSpEvent, so a name update raised by this view
    // reaches the bus too.
    forwardToBus({Action::CLOSE, Action::CHAT_BTN_CLICK, Action::MAGIC_BTN_CLICK, Action::BALL_BTN_CLICK,
                  Action::BARRAGE_CLICK, Action::AUDIO_BTN_CLICK, Action::CAMERA_BTN_CLICK, Action::PAINT_BTN_CLICK,
                  LeftDownSpEvent::UPDATE_NAME});
    addContextListener(GlobalSettingPopupEvent::UPDATE,
                       [this](GlobalSettingPopupEvent& event) { view().setData(event.vo); });
}

void PanelBarMediator::onRegister() {
    forwardToBus({PanelBarEvent::MAX, PanelBarEvent::MIN});
}

} // namespace velquo
