#pragma once

#include "platform/events/Event.h"

#include <memory>

namespace velquo {

class IUser;

/// A change of one user.
struct UserEvent : Event {
    /// Raised on the user itself, not on the bus: the user model passes `sendEvent` on.
    static constexpr EventType SEND_EVT{"com.velquo.user.events.UserEvent.sendEvt"};
    static constexpr EventType JOIN_ROOM{"com.velquo.user.events.UserEvent.joinRoom"};
    static constexpr EventType LEAVE_ROOM{"com.velquo.user.events.UserEvent.leaveRoom"};
    static constexpr EventType SEND_VIDEO_ON{"com.velquo.user.events.UserEvent.sendVideoOn"};
    static constexpr EventType SEND_SPEAK_ON{"com.velquo.user.events.UserEvent.sendSpeakOn"};
    static constexpr EventType UPDATE_VIDEO_ON{"com.velquo.user.events.UserEvent.updateVideoOn"};
    static constexpr EventType UPDATE_SPEAK_ON{"com.velquo.user.events.UserEvent.updateSpeakOn"};
    static constexpr EventType UPDATE_VIDEO_AUTH{"com.velquo.user.events.UserEvent.updateVideoAuth"};
    static constexpr EventType UPDATE_SPEAK_AUTH{"com.velquo.user.events.UserEvent.updateSpeakAuth"};
    static constexpr EventType UPDATE_PAINT_AUTH{"com.velquo.user.events.UserEvent.updatePaintAuth"};
    static constexpr EventType UPDATE_CHAT_AUTH{"com.velquo.user.events.UserEvent.updateChatAuth"};
    static constexpr EventType UPDATE_EDIT_USER_AUTH{"com.velquo.user.events.UserEvent.updateEditUserAuth"};
    /// `userId` and `user` name the user whose video is now shown; 0 and null for nobody.
    static constexpr EventType UPDATE_VIDEO_USER{"com.velquo.user.events.UserEvent.updateVideoUser"};
    static constexpr EventType UPDATE_JOIN_ROOM{"com.velquo.user.events.UserEvent.updateJoinRoom"};
    static constexpr EventType UPDATE_LEAVE_ROOM{"com.velquo.user.events.UserEvent.updateLeaveRoom"};
    static constexpr EventType UPDATE_IS_HOST{"com.velquo.user.events.UserEvent.updateIsHost"};

    explicit UserEvent(EventType type, int userId = 0, bool isOn = false) : Event(type), userId(userId), isOn(isOn) {}

    int userId;
    /// The new state: on, granted or hosting.
    bool isOn;
    /// Set for the video user, a join, a leave and a change of host.
    std::shared_ptr<IUser> user;
    int roomId = 0;
    int selfRoomId = 0;
    bool isSelf = false;
    bool hasSpeakAuth = false;
    /// Valid during the dispatch only.
    Event* sendEvent = nullptr;
};

} // namespace velquo
