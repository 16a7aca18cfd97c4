#pragma once

#include "platform/events/Event.h"
#include "session/user/UserVO.h"

#include <memory>
#include <vector>

namespace velquo {

/// A change of the user registry.
struct UserModelEvent : Event {
    /// During this announcement `getUser` still finds the user, though no room lists it.
    static constexpr EventType BE_REMOVED{"com.velquo.user.events.UserModelEvent.removed"};
    static constexpr EventType UPDATE_VIDEO_USER_NUM{"com.velquo.user.events.UserModelEvent.updateVideoUserNum"};

    UserModelEvent(EventType type, int userId) : Event(type), userId(userId) {}

    int userId;
    int videoNum = 0;
    /// How many users are left in the session.
    int meetingUserNums = 0;
};

/// A hand goes up or down, or stays up for another second.
struct UserModelHandsUpEvent : Event {
    static constexpr EventType START_HANDS_UP{"com.velquo.user.events.UserModelHandsUpEvent.startHandsUp"};
    static constexpr EventType STOP_HANDS_UP{"com.velquo.user.events.UserModelHandsUpEvent.stopHandsUp"};
    static constexpr EventType UPDATE_HANDS_UP_USER_NUM{
        "com.velquo.user.events.UserModelHandsUpEvent.updateHandsUpUserNum"};
    static constexpr EventType UPDATE_TIMES{"com.velquo.user.events.UserModelHandsUpEvent.updateTimes"};

    using Event::Event;

    std::shared_ptr<UserVO> uservo;
    bool isSelf = false;
    int roomId = 0;
    std::vector<std::shared_ptr<UserVO>> handsupUsers;
    /// Seconds since the hand went up.
    int times = 0;
    int handsupNum = 0;
};

/// The user list of the own room.
struct UserListEvent : Event {
    /// Asks for the list to be rebuilt.
    static constexpr EventType UPDATE{"com.velquo.user.events.UserListEvent.UPDATE"};
    /// Carries the rebuilt list.
    static constexpr EventType UPDATE_LIST{"com.events.controller.UserListEvent.updateList"};

    using Event::Event;

    std::vector<std::shared_ptr<UserVO>> userlist;
    int roomId = 0;
    /// The head count of the whole session.
    int allNum = 0;
};

} // namespace velquo
