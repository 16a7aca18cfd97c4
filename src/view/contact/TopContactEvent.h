#pragma once

#include "platform/events/Event.h"
#include "view/contact/TopContactVO.h"

#include <optional>

namespace velquo {

/// The contact that the top bar is to show, or the one that was touched.
struct TopContactEvent : Event {
    static constexpr EventType UPDATE{"com.events.view.top.TopContactEvent.update"};
    static constexpr EventType CLICK{"com.events.view.top.TopContactEvent.click"};

    TopContactEvent(EventType type, std::optional<TopContactVO> vo) : Event(type), vo(std::move(vo)) {}

    std::optional<TopContactVO> vo;
};

} // namespace velquo
