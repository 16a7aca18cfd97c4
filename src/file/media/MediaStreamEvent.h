#pragma once

#include "platform/events/Event.h"

#include <QSize>

#include <memory>
#include <optional>

namespace velquo {

class VideoSource;

/// A report of the media player, or a request to it. Times are in seconds.
struct MediaStreamEvent : Event {
    /// Carries `value` and, where it is known by then, `info`.
    static constexpr EventType LOADED{"stream.loaded"};
    static constexpr EventType TIME{"stream.time"};
    static constexpr EventType INFO{"stream.info"};
    static constexpr EventType END{"stream.end"};
    static constexpr EventType ERROR{"com.velquo.events.stream.MediaStreamEvent.error"};

    static constexpr EventType SEEK{"stream.seek"};
    static constexpr EventType PAUSE{"stream.pause"};
    static constexpr EventType REMUSE{"stream.remuse"};
    static constexpr EventType VOLUME{"stream.volume"};

    using Event::Event;

    static MediaStreamEvent seekTo(double seconds) {
        MediaStreamEvent request{SEEK};
        request.seekTime = seconds;
        return request;
    }

    static MediaStreamEvent volumeOf(double volume) {
        MediaStreamEvent request{VOLUME};
        request.volume = volume;
        return request;
    }

    std::shared_ptr<VideoSource> value;
    double seekTime = 0;
    double time = 0;
    /// 0 to 1.
    double volume = 0;
    /// The size of the picture.
    std::optional<QSize> info;
};

} // namespace velquo
