/*
 * Stores a photo before announcing it, so that a listener that asks the cache finds the new one,
 * and keeps a separate decoder for each user id.
 */
#include "session/profile/ImageCacheModel.h"

#include "session/profile/PhotoEvents.h"

namespace velquo {

void ImageCacheModel::setUserPhoto(int userId, const QImage& photo) {
    photos_.insert(userId, photo);
    dispatch(ImageCacheModelEvent{ImageCacheModelEvent::USER_PHOTO, userId, photo});
}

void ImageCacheModel::decodeUserPhoto(int userId, QByteArray bytes, Callback<const QImage&> decoded) {
    decoders_[userId].decode(std::move(bytes), std::move(decoded));
}

} // namespace velquo
