#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <vector>

namespace velquo {

struct UserProfileVO;
struct UserVO;

/// The state of a card's camera or microphone button.
enum class AuthButtonStatus {
    /// Says nothing: the teacher's card keeps its buttons as they are.
    NONE = 0,
    /// The right is missing.
    HIDE = 1,
    SHOW = 2,
    OPENED = 4,
    CLOSED = 8,
};

/// To and from the teacher's card.
struct LeaderSpEvent : Event {
    static constexpr EventType UPDATE{"com.events.view.left.leader.LeaderSpEvent.udpate"};
    static constexpr EventType UPDATE_CAMERA_BTN_STATUS{
        "com.events.view.left.leader.LeaderSpEvent.updateCameraBtnStatus"};
    static constexpr EventType HIDE_BTN_CLICK{"event.LeaderSpEvent.hideBtnClick"};

    explicit LeaderSpEvent(EventType type, std::shared_ptr<UserVO> uservo = {})
        : Event(type), uservo(std::move(uservo)) {}

    /// Null when the own room has no teacher.
    std::shared_ptr<UserVO> uservo;
    std::shared_ptr<UserProfileVO> userprofilevo;
    AuthButtonStatus cameraBtnStatus = AuthButtonStatus::NONE;
    /// The user has hidden the teacher's video.
    bool hide = false;
    bool hostTeacher = false;
};

/// The rights and media of one user, as a card or a list item asks to switch them.
struct UserSwitchEvent : Event {
    explicit UserSwitchEvent(EventType type, int userId = 0) : Event(type), userId(userId) {}

    int userId;
    bool isOpenVideo = false;
    bool isOpenSound = false;
};

/// To and from the student's card.
struct StudentSpEvent : UserSwitchEvent {
    static constexpr EventType SET_USER{"event.StudentSpEvent.setUser"};
    /// Asks for the video picker; `userId` is whoever is on the card.
    static constexpr EventType CLICK_PAGE{"event.StudentSpEvent.Click_Page"};
    static constexpr EventType SETVIDEO{"event.StudentSpEvent.SetVideo"};
    static constexpr EventType SETSOUND{"event.StudentSpEvent.SetSound"};
    static constexpr EventType SETHUABI{"event.StudentSpEvent.SetHuabi"};

    explicit StudentSpEvent(EventType type, std::shared_ptr<UserVO> uservo = {})
        : UserSwitchEvent(type), uservo(std::move(uservo)) {}

    std::shared_ptr<UserVO> uservo;
    /// The right to draw.
    bool isOpenHuabi = false;
};

/// To and from the own card.
struct OneselfSpEvent : UserSwitchEvent {
    static constexpr EventType UPDATE{"event.OneselfSpEvent.update"};
    static constexpr EventType SETVIDEO{"event.OneselfSpEvent.SetVideo"};
    static constexpr EventType SETSOUND{"event.OneselfSpEvent.SetSound"};
    static constexpr EventType SETSETING{"event.OneselfSpEvent.SetSetting"};

    using UserSwitchEvent::UserSwitchEvent;

    std::shared_ptr<UserVO> uservo;
    std::shared_ptr<UserProfileVO> userprofilevo;
    AuthButtonStatus cameraBtnStatus = AuthButtonStatus::NONE;
    AuthButtonStatus audioBtnStatus = AuthButtonStatus::NONE;
};

/// From the own tile of a group room.
struct LeftGroupUserEvent : UserSwitchEvent {
    static constexpr EventType SET_SOUND{"event.LeftGroupUserEvent.setSound"};
    static constexpr EventType SET_VIDEO{"event.LeftGroupUserEvent.setVideo"};

    using UserSwitchEvent::UserSwitchEvent;

    std::shared_ptr<UserVO> uservo;
};

/// From a row of a user list.
struct UserItemEvent : UserSwitchEvent {
    static constexpr EventType SETVIDEO{"event.UserItemEvent.SetVideo"};
    static constexpr EventType SETSOUND{"event.UserItemEvent.SetSound"};
    static constexpr EventType SETHUABI{"event.UserItemEvent.setHuabi"};
    static constexpr EventType NAME_OR_NICK{"event.UserItemEvent.nameOrNick"};
    static constexpr EventType SETTING_CLICK{"event.UserItemEvent.settingClick"};
    static constexpr EventType LEAVE_COMPLETE{"event.UserItemEvent.leaveComplete"};

    using UserSwitchEvent::UserSwitchEvent;

    /// The right to draw.
    bool isOpenHuabi = false;
    /// Whether lists show user names or nicknames.
    bool nameOrNick = false;
};

/// Concerns the lower part of the left column.
struct LeftDownSpEvent : Event {
    static constexpr EventType UPDATE{"com.events.view.left.down.LeftDownSpEvent.update"};
    static constexpr EventType UPDATE_NAME{"com.events.view.left.down.LeftDownSpEvent.updata_name"};
    static constexpr EventType SHOW_HAND_LIST{"com.events.view.left.down.LeftDownSpEvent.SHOW_HAND_LIST"};
    static constexpr EventType UPORDOWN{"event.LefuDownSpEvent.UpOrDown"};

    using Event::Event;

    bool isUp = false;
    int btnStatus = 0;
};

/// To and from the picker of video users.
struct VideoUserListEvent : Event {
    static constexpr EventType OPEN{"com.events.view.popup.VideoUserListEvent.open"};
    /// Fills the picker and shows it.
    static constexpr EventType UPDATE{"com.events.view.popup.VideoUserListEvent.update"};
    static constexpr EventType CLOSE{"com.events.view.popup.VideoUserListEvent.close"};
    static constexpr EventType CLOSED{"com.events.view.popup.VideoUserListEvent.closed"};

    using Event::Event;

    std::vector<std::shared_ptr<UserVO>> uservos;
    int selectUserId = 0;
};

/// A user was picked.
struct VideoUserListItemEvent : Event {
    static constexpr EventType CLICK{"com.events.view.left.student.VideoUserListItemEvent.click"};

    VideoUserListItemEvent(EventType type, int userId) : Event(type), userId(userId) {}

    int userId;
};

} // namespace velquo
