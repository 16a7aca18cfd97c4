/*
 * Turns the panel's callbacks into edits of the shared settings record and then into events that
 * carry it. Each edit is written before its event is raised, so listeners find the new value in
 * the record. The controls that edit need a record, which setData must have supplied.
 */
#include "view/popup/StudentSpeechView.h"

#include "platform/base/Numbers.h"
#include "tools/voice/VqSettingSelfView.h"
#include "view/popup/SpeechViewEvents.h"

namespace velquo {

void StudentSpeechView::createChildren() {
    panel_ = addChild(make<VqSettingSelfView>());
    panel_->onClickFun = {this, &StudentSpeechView::onClick};
    panel_->onLyFunc = {this, &StudentSpeechView::onVolume};
    panel_->onZyFunc = {this, &StudentSpeechView::onNoise};
}

void StudentSpeechView::setData(int userId, std::shared_ptr<AudioSettingVO> settingVo) {
    userId_ = userId;
    settings_ = std::move(settingVo);
    // A null record is accepted and leaves the panel as it is; the mediator then supplies the
    // defaults.
    if (settings_)
        panel_->setData(*settings_);
}

void StudentSpeechView::onClick(VoicePanelCode code) {
    using enum VoicePanelCode;
    switch (code) {
    case CLOSE:
    // Confirming needs no saving step, because every edit is already in the record.
    case CONFIRM: raise(StudentSpeechViewEvent::CLOSE); break;
    case ECHO_OFF:
    case ECHO_ON:
        settings_->isEchoSuppression = code == ECHO_ON;
        raise(StudentSpeechViewEvent::OPENORCLOSE);
        break;
    case RESET: raise(StudentSpeechViewEvent::RECOVERY); break;
    case SYSTEM_SETTINGS: raise(StudentSpeechViewEvent::SYSTEM_BTN_CLICK); break;
    }
}

void StudentSpeechView::onVolume(double volume) {
    settings_->volume = volume;
    raise(StudentSpeechViewEvent::LYSETTING);
}

void StudentSpeechView::onNoise(double suppression) {
    // The level is stored as a negative number: a suppression of 12 becomes -12.
    settings_->noiseLevel = toInt32(-suppression);
    raise(StudentSpeechViewEvent::ZYSETTING);
}

void StudentSpeechView::raise(EventType type) {
    dispatchEvent(StudentSpeechViewEvent{type, userId_, settings_});
}

} // namespace velquo
