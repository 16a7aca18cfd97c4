/*
 * Defines the events that the main view and its side columns exchange with the rest of the
 * program. Each struct groups the types of one sender or receiver, and a listener tells them apart
 * by type. Only the main view's events carry data, a single string.
 */
#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace velquo {

/// Notices about the main view as a whole.
struct MainViewEvent : Event {
    /// Carries the version in `value`.
    static constexpr EventType UPDATE_SERVER_VERSION{"com.view.main.MainViewEvent.updateServerVersion"};
    static constexpr EventType UPDATE_CLIENT_VERSION{"com.view.main.MainViewEvent.updateClientVersion"};
    static constexpr EventType INIT_UI{"com.view.main.MainViewEvent.initUI"};
    // Raised both by the Tab key and by TopHideBtnClickCommand.
    static constexpr EventType HIDE_OR_SHOW_CHILDREN{"com.view.main.MainViewEvent.hideOrShowChildren"};
    // ColumnToggleCommand sends this before it scales the document anew.
    static constexpr EventType RESIZE_CENTER_VIEW{"com.view.main.MainViewEvent.resizeCenterView"};

    // Types without a payload leave the value empty.
    explicit MainViewEvent(EventType type, QString value = {}) : Event(type), value(std::move(value)) {}

    QString value;
};

/// Requests to the left column, and its notices.
struct LeftViewEvent : Event {
    static constexpr EventType OPEN_VIDEO_LIST{"com.events.view.main.LeftViewEvent.openVideoList"};
    static constexpr EventType CLOSE_VIDEO_LIST{"com.events.view.main.LeftViewEvent.closeVideoList"};
    static constexpr EventType SHOW_VIDEO_STUDENT{"com.events.view.main.LeftViewEvent.showVideoStudent"};
    static constexpr EventType HIDE_VIDEO_STUDENT{"com.events.view.main.LeftViewEvent.hideVideoStudent"};
    static constexpr EventType TOOGLE_BTN_CLICK{"com.events.view.main.LeftViewEvent.toogleBtnClick"};

    using Event::Event;
};

/// Requests to the chat column, and its notices.
struct RightViewEvent : Event {
    // Shares its constant's name with the left column's event, but the struct's name within the
    // string keeps the two types distinct.
    static constexpr EventType TOOGLE_BTN_CLICK{"com.events.view.main.RightViewEvent.toogleBtnClick"};
    static constexpr EventType RESIZE{"com.events.view.main.RightViewEvent.resize"};

    using Event::Event;
};

} // namespace velquo
