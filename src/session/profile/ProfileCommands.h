#pragma once

#include "platform/wiring/Command.h"
#include "session/profile/IHttpService.h"
#include "session/profile/PhotoEvents.h"

namespace velquo {

class IImageCacheModel;
class IUserModel;

/// A user's web profile has arrived, as JSON.
struct HttpUserRetProfileEvent : HttpEvent {
    static constexpr EventType RET_PROFILE{"com.velquo.events.http.user.HttpUserRetProfileEvent.retProfile"};

    using HttpEvent::HttpEvent;
};

/// The photo of the user `sendData` has arrived, still encoded.
struct HttpUserRetPhotoEvent : HttpEvent {
    static constexpr EventType RET_PHOTO{"com.velquo.events.http.user.HttpUserGetPhotoEvent.retPhoto"};

    using HttpEvent::HttpEvent;
};

/// Answers with the cached photo, or downloads the one that the profile names, or first asks for the profile.
class GetUserPhotoFromHttp : public Command<HttpUserGetPhotoEvent> {
public:
    void execute() override;

private:
    void download(QString& photoUrl);

    Inject<IHttpService> httpService{this};
    Inject<IImageCacheModel> imageCacheModel{this};
    Inject<IUserModel> userModel{this};
};

/// Downloads a user's profile, if the configuration says from where.
class GetUserProfileFromHttp : public Command<HttpUserGetProfileEvent> {
public:
    void execute() override;

private:
    Inject<IHttpService> httpService{this};
};

/// Gives the profile to the user that it names, and asks for that user's photo.
class RetUserProfileCommand : public Command<HttpUserRetProfileEvent> {
public:
    void execute() override;

private:
    Inject<IUserModel> userModel{this};
};

/// Decodes a photo, caches it and hands it to the user's head icons.
class RetUserPhotoCommand : public Command<HttpUserRetPhotoEvent> {
public:
    void execute() override;

private:
    void onDecoded(const QImage& photo);

    int userId_ = 0;
    Inject<IImageCacheModel> imageCacheModel{this};
};

} // namespace velquo
