#pragma once

#include "platform/events/Event.h"
#include "service/constants/ProtocolConstants.h"

#include <vector>

namespace velquo {

/// The base of the requests that carry forwarding data.
struct BaseSendEvent : Event {
    using Event::Event;

    std::vector<int> forwardList;
    PackCommandForwardType forwardType = PackCommandForwardType::FORWARD_CALL;
    int userId = 0;
};

} // namespace velquo
