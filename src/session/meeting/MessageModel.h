#pragma once

#include "platform/wiring/Actor.h"
#include "session/meeting/IMessageModel.h"

namespace velquo {

/// Raises the marquee's lines on the bus.
class MessageModel final : public Actor, public IMessageModel {
public:
    void sendMarqueeMsg(const UserVO& user, int textId) override;
};

} // namespace velquo
