#pragma once

#include "platform/events/Event.h"

#include <QImage>

namespace velquo {

/// Asks for a user's photo; a `HeadIconEvent` answers, at once if the photo is cached.
struct HttpUserGetPhotoEvent : Event {
    static constexpr EventType GET_PHOTO{"com.velquo.events.http.user.HttpUserGetPhotoEvent.getPhoto"};

    HttpUserGetPhotoEvent(EventType type, int userId) : Event(type), userId(userId) {}

    int userId;
};

/// Asks for a user's web profile, and with it for the photo.
struct HttpUserGetProfileEvent : Event {
    static constexpr EventType GET_PROFILE{"com.velquo.user.events.UserProfileEvent.getProfile"};

    HttpUserGetProfileEvent(EventType type, int userId) : Event(type), userId(userId) {}

    int userId;
};

/// Tells every head icon of a user what to show.
struct HeadIconEvent : Event {
    static constexpr EventType UPDATE_PHOTO{"com.velquo.events.view.HeadIconEvent.UPDATE_PHOTO"};
    static constexpr EventType ISSHOW_HEADICON_BLUR{"com.velquo.events.view.HeadIconEvent.ISSHOW_HEADICON_BLUR"};

    HeadIconEvent(EventType type, int userId, QImage bitmap) : Event(type), userId(userId), bitmap(std::move(bitmap)) {}

    int userId;
    /// Null for no photo.
    QImage bitmap;
    bool isShowBlur = false;
};

/// A photo has been put into the cache.
struct ImageCacheModelEvent : Event {
    static constexpr EventType USER_PHOTO{"com.events.model.ImageCacheModelEvent.userPhoto"};

    ImageCacheModelEvent(EventType type, int userId, QImage bitmap)
        : Event(type), userId(userId), bitmap(std::move(bitmap)) {}

    int userId;
    QImage bitmap;
};

} // namespace velquo
