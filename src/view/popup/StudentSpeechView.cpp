#include "view/popup/StudentSpeechView.h"

#include "platform/base/Numbers.h"
#include "view/popup/SpeechViewEvents.h"

namespace velquo {

void StudentSpeechView::createChildren() {
    // TODO(#12): add the VqSettingSelfView, with the callbacks onClick, onVolume and onNoise
}

void StudentSpeechView::setData(int userId, std::shared_ptr<AudioSettingVO> settingVo) {
    userId_ = userId;
    settings_ = std::move(settingVo);
    // TODO(#12): hand both to the panel
}

void StudentSpeechView::onClick(int code) {
    switch (code) {
    case CLOSE_BOX:
    case CONFIRM: raise(StudentSpeechViewEvent::CLOSE); break;
    case ECHO_OFF:
    case ECHO_ON:
        settings_->isEchoSuppression = code == ECHO_ON;
        raise(StudentSpeechViewEvent::OPENORCLOSE);
        break;
    case RESET: raise(StudentSpeechViewEvent::RECOVERY); break;
    case SYSTEM_SETTINGS: raise(StudentSpeechViewEvent::SYSTEM_BTN_CLICK); break;
    default: break;
    }
}

void StudentSpeechView::onVolume(double volume) {
    settings_->volume = volume;
    raise(StudentSpeechViewEvent::LYSETTING);
}

void StudentSpeechView::onNoise(double suppression) {
    settings_->noiseLevel = toInt32(-suppression);
    raise(StudentSpeechViewEvent::ZYSETTING);
}

void StudentSpeechView::raise(EventType type) {
    dispatchEvent(StudentSpeechViewEvent{type, userId_, settings_});
}

} // namespace velquo
