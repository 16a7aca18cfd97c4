#pragma once

#include "platform/events/Event.h"
#include "session/user/UserVO.h"

#include <memory>
#include <vector>

namespace velquo {

/// Shows or removes the teacher's list of raised hands, or picks a student from it.
struct HandUpListPanelEvent : Event {
    /// Carries `list` and `roomId`.
    static constexpr EventType SHOW_HAND_LIST{"event.HandUpListPanelEvent.SHOW_HAND_LIST"};
    static constexpr EventType REMOVE_HAND_LIST{"event.HandUpListPanelEvent.REMOVE_HAND_LIST"};
    /// Carries `userId`.
    static constexpr EventType CLICK_ITEM{"event.HandUpListPanelEvent.CLICK_ITEM"};

    using Event::Event;

    std::vector<std::shared_ptr<UserVO>> list;
    int userId = 0;
    int roomId = 0;
};

} // namespace velquo
