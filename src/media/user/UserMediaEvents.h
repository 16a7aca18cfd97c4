#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <variant>

namespace velquo {

class Microphone;
class Stream;
class VideoSource;

/// Where a user's sound comes from: nowhere, the own microphone or a played stream. A null pointer is nowhere too.
using SoundSource = std::variant<std::monostate, std::shared_ptr<Microphone>, std::shared_ptr<Stream>>;

/// A request or an announcement about one user's audio.
struct UserAudioEvent : Event {
    static constexpr EventType OPEN{"com.events.controller.UserAudioEvent.open"};
    static constexpr EventType CLOSE{"com.events.controller.UserAudioEvent.close"};
    static constexpr EventType UPDATE{"com.events.controller.UserAudioEvent.update"};
    static constexpr EventType RECEIVE{"com.events.controller.UserAudioEvent.receive"};
    static constexpr EventType CHANGE_SOUND_VOLUME{"com.events.controller.UserAudioEvent.changeSoundVolume"};
    static constexpr EventType DISPOSE{"com.events.controller.UserAudioEvent.dispose"};
    static constexpr EventType UPDATE_INFO{"com.events.controller.UserAudioEvent.udpateInfo"};

    UserAudioEvent(EventType type, int userId, SoundSource value = {})
        : Event(type), userId(userId), value(std::move(value)) {}

    /// The request to open or to close.
    static UserAudioEvent switched(int userId, bool isOn) { return {isOn ? OPEN : CLOSE, userId}; }

    int userId;
    SoundSource value;
};

/// A request or an announcement about one user's video.
struct UserVideoEvent : Event {
    static constexpr EventType OPEN{"com.events.controller.UserVideoEvent.open"};
    static constexpr EventType CLOSE{"com.events.controller.UserVideoEvent.close"};
    static constexpr EventType UPDATE{"com.events.controller.UserVideoEvent.update"};
    static constexpr EventType RECEIVE{"com.events.controller.UserVideoEvent.RECEIVE"};
    static constexpr EventType CHECK_CAMERA_WH{"com.events.controller.UserVideoEvent.checkCameraWH"};
    static constexpr EventType CHECK_SECOND_USER{"com.events.controller.UserVideoEvent.openTheFirstUser"};
    static constexpr EventType DISPOSE{"com.events.controller.UserVideoEvent.dispose"};

    explicit UserVideoEvent(EventType type, int userId = 0, std::shared_ptr<VideoSource> value = {})
        : Event(type), userId(userId), value(std::move(value)) {}

    /// The request to stop (`hide`) or resume receiving a video that stays open.
    static UserVideoEvent reception(int userId, bool hide) {
        UserVideoEvent event{RECEIVE, userId};
        event.hide = hide;
        return event;
    }

    int userId;
    /// The own `Camera`, a played `Stream`, or null.
    std::shared_ptr<VideoSource> value;
    bool hide = false;
};

/// A card asks for a user's current sound source or video, and gets it in an `UPDATE`.
struct GetUserStreamEvent : Event {
    static constexpr EventType GET_AUDIO_STREAM{"event.GetUserStreamEvent.getAudioStream"};
    static constexpr EventType GET_VIDEO_STREAM{"event.GetUserStreamEvent.getVideoStream"};

    GetUserStreamEvent(EventType type, int userId) : Event(type), userId(userId) {}

    int userId;
};

} // namespace velquo
