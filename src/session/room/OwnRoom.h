#pragma once

#include "session/room/IRoomModel.h"
#include "session/user/IUserModel.h"

namespace velquo {

/// The room that the own user is in. Null outside a session, and until the room is known.
[[nodiscard]] inline std::shared_ptr<RoomVO> findOwnRoom(const IUserModel& users, const IRoomModel& rooms) {
    const auto self = users.userself();
    return self ? rooms.getRoomById(self->roomId()) : nullptr;
}

} // namespace velquo
