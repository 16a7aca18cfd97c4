/*
 * Defines the two events of a roll call, one at each end of its course. RollCallPopupEvent asks
 * for a draw and names only the animation, since the number of users is kept in the model.
 * RollCallEvent carries the finished draw to whatever shows it. Its constructor takes no draw, so
 * the fields must be filled in before it is dispatched.
 */
#pragma once

#include "platform/events/Event.h"
#include "session/user/UserVO.h"

#include <memory>
#include <vector>

namespace velquo {

/// A roll call is to be shown.
struct RollCallEvent : Event {
    static constexpr EventType PLAY{"events.system.RollCallEvent.play"};

    using Event::Event;

    // The ids as drawn, with those that the client does not know. For ids 4, 7 and 9 with 7
    // unknown, `users` holds the records of 4 and 9, so the two lists must not be matched by
    // position.
    std::vector<int> selectUserIds;
    /// The records of those of them whom the client knows.
    std::vector<std::shared_ptr<UserVO>> users;
    // Taken over from the draw, which got it from the popup event.
    int animationType = 0;
    // Whether this draw took the place of the earlier selection; false means that it was added to
    // it.
    bool needReset = true;
};

/// The teacher's roll-call popup. The pad has no such popup, and handles only `PLAY_RANDOM_NUM`.
struct RollCallPopupEvent : Event {
    /// Draws as many users as the model says.
    static constexpr EventType PLAY_RANDOM_NUM{"com.events.view.popup.rollCall.RollCallPopupEvent.play_random_num"};
    static constexpr EventType INIT{"com.events.view.popup.rollCall.RollCallPopupEvent.init"};
    static constexpr EventType RESET_ALL_AUTH{"com.events.view.popup.rollCall.RollCallPopupEvent.resetAllAuth"};
    static constexpr EventType RESET_SOME_AUTH{"com.events.view.popup.rollCall.RollCallPopupEvent.resetSomeAuth"};
    static constexpr EventType OPEN_SPEAK_AUTH{"com.events.view.popup.rollCall.RollCallPopupEvent.openSpeakAuth"};
    static constexpr EventType OPEN_CAMERA_AUTH{"com.events.view.popup.rollCall.RollCallPopupEvent.openCameraAuth"};
    static constexpr EventType OPEN_PAINT_AUTH{"com.events.view.popup.rollCall.RollCallPopupEvent.openPaintAuth"};
    static constexpr EventType UPDATE_SPEAK_AUTH{"com.events.view.popup.rollCall.RollCallPopupEvent.updateSpeakAuth"};
    static constexpr EventType UPDATE_CAMERA_AUTH{"com.events.view.popup.rollCall.RollCallPopupEvent.updateCameraAuth"};
    static constexpr EventType UPDATE_PAINT_AUTH{"com.events.view.popup.rollCall.RollCallPopupEvent.updatePaintAuth"};
    static constexpr EventType CLEAN_UP{"com.events.view.popup.rollCall.RollCallPopupEvent.clean_up"};
    static constexpr EventType SAVE_RANDOM_NUM{"com.events.view.popup.rollCall.RollCallPopupEvent.save_random_num"};
    // The end of this string has a dot of its own, and others mix capitals with underscores, so a
    // string cannot be worked out from its constant's name.
    static constexpr EventType TOINT_RANDOM_PERSON{
        "com.events.view.popup.rollCall.RollCallPopupEvent.toint.random_person"};
    static constexpr EventType UPDATE_RANDOM_PERSON{
        "com.events.view.popup.rollCall.RollCallPopupEvent.updateRandomPerson"};
    static constexpr EventType UPDATE_RANDOM_NUM{"com.events.view.popup.rollCall.RollCallPopupEvent.updateRandomNum"};

    explicit RollCallPopupEvent(EventType type, int animationType = 0) : Event(type), animationType(animationType) {}

    int animationType;
};

} // namespace velquo
