#pragma once

#include "platform/events/Event.h"
#include "session/setting/GlobalSettingVO.h"

#include <memory>

namespace velquo {

/// The session's setting word has been decoded anew.
struct SettingModelEvent : Event {
    static constexpr EventType UPDATE{"com.velquo.events.model.SettingModelEvent.update"};

    SettingModelEvent(EventType type, std::shared_ptr<GlobalSettingVO> value) : Event(type), value(std::move(value)) {}

    std::shared_ptr<GlobalSettingVO> value;
};

} // namespace velquo
