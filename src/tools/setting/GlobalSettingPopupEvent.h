#pragma once

#include "platform/events/Event.h"
#include "session/setting/GlobalSettingVO.h"

namespace velquo {

/// Between the teacher's settings popup and the commands. The record holds the popup's state after the click.
struct GlobalSettingPopupEvent : Event {
    static constexpr EventType UPDATE{"com.events.view.popup.GlobalSettingPopupEvent.update"};
    static constexpr EventType CLOSE{"com.events.view.popup.GlobalSettingPopupEvent.close"};
    // The switches of the setting word.
    static constexpr EventType CHAT_BTN_CLICK{"com.events.view.popup.GlobalSettingPopupEvent.chatBtnClick"};
    static constexpr EventType MAGIC_BTN_CLICK{"com.events.view.popup.GlobalSettingPopupEvent.magicBtnClick"};
    static constexpr EventType BALL_BTN_CLICK{"com.events.view.popup.GlobalSettingPopupEvent.ballBtnClick"};
    static constexpr EventType BARRAGE_CLICK{"com.events.view.popup.GlobalSettingPopupEvent.barrageClick"};
    // The rights of the whole class.
    static constexpr EventType AUDIO_BTN_CLICK{"com.events.view.popup.GlobalSettingPopupEvent.audioBtnClick"};
    static constexpr EventType CAMERA_BTN_CLICK{"com.events.view.popup.GlobalSettingPopupEvent.cameraBtnClick"};
    static constexpr EventType PAINT_BTN_CLICK{"com.events.view.popup.GlobalSettingPopupEvent.paintBtnClick"};

    explicit GlobalSettingPopupEvent(EventType type, GlobalSettingVO vo = {}) : Event(type), vo(vo) {}

    GlobalSettingVO vo;
};

} // namespace velquo
