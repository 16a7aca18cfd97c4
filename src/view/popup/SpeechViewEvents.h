#pragma once

#include "platform/events/Event.h"
#include "session/setting/AudioSettingVO.h"

#include <memory>

namespace velquo {

/// The base of the events about one user's voice settings. The record is shared, and edited in place.
struct VoiceSettingsEvent : Event {
    VoiceSettingsEvent(EventType type, int userId, std::shared_ptr<AudioSettingVO> settingVo)
        : Event(type), userId(userId), settingVo(std::move(settingVo)) {}

    int userId;
    std::shared_ptr<AudioSettingVO> settingVo;
};

/// Gives a voice dialog fresh settings.
struct SpeechViewEvent : VoiceSettingsEvent {
    static constexpr EventType UPDATE{"event.StudentSpeechViewEvent.update"};

    using VoiceSettingsEvent::VoiceSettingsEvent;
};

/// What a participant did in the voice dialog.
struct StudentSpeechViewEvent : VoiceSettingsEvent {
    /// The microphone's gain changed.
    static constexpr EventType LYSETTING{"event.StudentSpeechViewEvent.LYSETTING"};
    /// The noise suppression changed.
    static constexpr EventType ZYSETTING{"event.StudentSpeechViewEvent.ZYSETTING"};
    /// The echo suppression was switched.
    static constexpr EventType OPENORCLOSE{"event.StudentSpeechViewEvent.OPENORCLOSE"};
    static constexpr EventType CLOSE{"event.StudentSpeechViewEvent.close"};
    /// Back to the defaults.
    static constexpr EventType RECOVERY{"event.StudentSpeechViewEvent.Recovery"};
    static constexpr EventType SYSTEM_BTN_CLICK{"event.StudentSpeechViewEvent.systemBtnClick"};

    using VoiceSettingsEvent::VoiceSettingsEvent;
};

/// What a teacher did in the voice dialog, which has three settings more.
struct TeachSpeechViewEvent : VoiceSettingsEvent {
    static constexpr EventType LYSETTING{"event.TeachSpeechViewEvent.LYSETTING"};
    static constexpr EventType ZYSETTING{"event.TeachSpeechViewEvent.ZYSETTING"};
    static constexpr EventType OPENORCLOSE{"event.TeachSpeechViewEvent.OPENORCLOSE"};
    /// The video quality changed.
    static constexpr EventType SPPZSET{"event.TeachSpeechViewEvent.SPPZSET"};
    /// The voice quality changed.
    static constexpr EventType YYPZSET{"event.TeachSpeechViewEvent.YYPZSET"};
    /// The buffer time changed.
    static constexpr EventType LIUCHANG{"event.TeachSpeechViewEvent.LIUCHANG"};
    static constexpr EventType CLOSE{"event.TeachSpeechViewEvent.close"};
    static constexpr EventType RECOVERY{"event.TeachSpeechViewEvent.Recovery"};
    static constexpr EventType SYSTEM_BTN_CLICK{"event.TeachSpeechViewEvent.systemBtnClick"};

    using VoiceSettingsEvent::VoiceSettingsEvent;
};

} // namespace velquo
