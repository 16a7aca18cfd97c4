#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace velquo {

/// The keys of camera-setting requests. Only the first three are acted on.
namespace CamSettingConst {
inline const QString KFI = "cam.keyFrameInterval";
inline const QString QUALITY = "cam.quality";
inline const QString MODE = "cam.mode";
inline const QString PX = "cam.px";
inline const QString FPS = "cam.fps";
inline const QString favorArea = "cam.favorArea";
} // namespace CamSettingConst

/// Asks to change the default camera; `property` says which of the values count.
struct CamSettingEvent : Event {
    static constexpr EventType CHANGE{"cam.change"};

    struct Value {
        int width = 0;
        int height = 0;
        double fps = 0;
        bool favorArea = false;
        int kfi = 0;
        int quality = 0;
    };

    CamSettingEvent(EventType type, QString property, Value value)
        : Event(type), property(std::move(property)), value(value) {}

    QString property;
    Value value;
};

} // namespace velquo
