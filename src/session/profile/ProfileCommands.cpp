/*
 * Fetches users' photos in a chain of commands joined by events. A photo request is answered from
 * the cache, or starts a download from the address in the user's profile, or asks for the profile
 * first. An arriving profile is stored with its user and raises the photo request again, which now
 * finds the address. An arriving photo is decoded, cached and sent to the head icons.
 */
#include "session/profile/ProfileCommands.h"

#include "app/config/ClientConfig.h"
#include "app/content/LoadEvent.h"
#include "app/log/Logger.h"
#include "session/profile/HttpService.h"
#include "session/profile/IImageCacheModel.h"
#include "session/user/IUserModel.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace velquo {
namespace {

LoadEvent loadStart(const QString& url) {
    return {LoadEvent::START, {url}, "", "用户头像HeadIcon"};
}

/// The picture that the web site used to give to everybody without a photo.
bool isOldDefaultPhoto(const QUrl& url) {
    // Only path and host are compared, so the picture is recognised whatever the scheme or query
    // of its address.
    return url.path() == "/images/defaultuser.jpg" && url.host() == QUrl{ClientConfig::userprofileLoad}.host();
}

} // namespace

void GetUserPhotoFromHttp::execute() {
    const int userId = event().userId;
    const auto user = userModel->getUser(userId);
    if (!user)
        return Logger::error("user", concat("获取用户", userId, "头像时，没有取到user"));

    if (const QImage photo = imageCacheModel->getUserPhoto(userId); !photo.isNull())
        dispatch(HeadIconEvent{HeadIconEvent::UPDATE_PHOTO, userId, photo});
    else if (const auto profile = user->userprofile())
        download(profile->photo_url);
    else
        dispatch(HttpUserGetProfileEvent{HttpUserGetProfileEvent::GET_PROFILE, userId});
}

// photoUrl refers to the field of the user's profile, so a replaced host stays replaced there, and
// the next request finds nothing left to change.
void GetUserPhotoFromHttp::download(QString& photoUrl) {
    // Photos named on the picture host are fetched from the web host.
    const QString pictureHost = "http://pics";
    if (const qsizetype position = photoUrl.indexOf(pictureHost); position >= 0)
        photoUrl.replace(position, pictureHost.size(), "http://www");
    if (photoUrl.isEmpty())
        return;
    if (isOldDefaultPhoto(photoUrl))
        return Logger::warn("GetUserPhotoFromHttp 默认的旧头像" + Logger::quote(photoUrl));

    Logger::log("GetUserPhotoFromHttp 用户头像地址" + Logger::quote(photoUrl));
    // Built once and used twice: a second call of cacheBuster would give another number, and the
    // address announced by loadStart would no longer match the one being loaded.
    const QString url = ClientConfig::addVersion2Url(photoUrl, cacheBuster());
    dispatch(loadStart(url));
    // sendData carries the user id through the download, as the picture's bytes do not tell whose
    // photo they are.
    httpService->load({.url = url,
                       .completeEvent = std::make_shared<HttpUserRetPhotoEvent>(HttpUserRetPhotoEvent::RET_PHOTO),
                       .sendData = event().userId});
}

void GetUserProfileFromHttp::execute() {
    if (ClientConfig::userprofileLoad.isEmpty())
        return;

    const QString url = concat(ClientConfig::userprofileLoad, event().userId, "/");
    dispatch(loadStart(url));
    Logger::log(concat("GetUserProfileFromHttp 获取用户信息 userId=", event().userId));
    Logger::log("GetUserProfileFromHttp 获取用户信息 url=" + url);
    httpService->load(
        {.url = url, .completeEvent = std::make_shared<HttpUserRetProfileEvent>(HttpUserRetProfileEvent::RET_PROFILE)});
}

void RetUserProfileCommand::execute() {
    const QJsonDocument body = QJsonDocument::fromJson(event().content);
    // Text that is not valid JSON gives a null document, which is not an object either, so it ends
    // here too.
    if (!body.isObject())
        return Logger::error("user", "RetUserProfileCommand 没有取到用户的网站信息!");

    const auto profile = std::make_shared<UserProfileVO>();
    profile->decodeJson(body.object());
    // The user is looked up by the id in the answer and may be gone by now. The profile has to be
    // set before GET_PHOTO is raised: without it, GetUserPhotoFromHttp would ask for the profile
    // again, and the two requests would go round in a circle.
    if (const auto user = userModel->getUser(profile->user_id))
        user->setUserprofile(profile);
    dispatch(HttpUserGetPhotoEvent{HttpUserGetPhotoEvent::GET_PHOTO, profile->user_id});
}

void RetUserPhotoCommand::execute() {
    // Kept in a member because onDecoded receives the picture only.
    userId_ = event().sendData;
    Logger::log(concat("RetUserPhotoCommand ::", userId_));
    imageCacheModel->decodeUserPhoto(userId_, event().content, strongly(this, &RetUserPhotoCommand::onDecoded));
}

void RetUserPhotoCommand::onDecoded(const QImage& photo) {
    // A null picture is not cached, so a later request tries the download again. The icons are
    // told in either case, and null means no photo to them.
    if (!photo.isNull())
        imageCacheModel->setUserPhoto(userId_, photo);
    dispatch(HeadIconEvent{HeadIconEvent::UPDATE_PHOTO, userId_, photo});
}

} // namespace velquo
