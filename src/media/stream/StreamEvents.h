#pragma once

#include "platform/events/Event.h"

#include <QString>

#include <memory>
#include <optional>

namespace velquo {

class Stream;

/// News of a live stream, or of the shared media file (which has no id).
struct NetStreamEvent : Event {
    static constexpr EventType ERROR{"ns.error"};
    static constexpr EventType DIMENSIONCHANGE{"ns.DimensionChange"};
    static constexpr EventType DURATION{"duration"};

    explicit NetStreamEvent(EventType type, QString id = {}, double duration = 0)
        : Event(type), id(std::move(id)), duration(duration) {}

    QString id;
    /// Seconds.
    double duration;
};

/// Asks to change a setting of a stream; see `IStreamModel::streamSetting`.
struct NetStreamSettingEvent : Event {
    static constexpr EventType CHANGE{"ns.settingChange"};

    NetStreamSettingEvent(EventType type, QString id, QString property, QString value)
        : Event(type), id(std::move(id)), property(std::move(property)), value(std::move(value)) {}

    QString id;
    QString property;
    QString value;
};

/// A shared screen that is being played.
struct SharedScreen {
    std::shared_ptr<Stream> stream;
    int screenWidth = 0;
    int screenHeight = 0;
};

/// Says which screen share to show, if any.
struct StreamEvent : Event {
    static constexpr EventType UPDATE_SCREEN_SHARE{"com.velquo.events.stream.StreamEvent.UPDATE_SCREEN_SHARE"};

    explicit StreamEvent(EventType type, std::optional<SharedScreen> obj = {}) : Event(type), obj(std::move(obj)) {}

    std::optional<SharedScreen> obj;
};

} // namespace velquo
