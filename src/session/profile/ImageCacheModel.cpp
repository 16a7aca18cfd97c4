#include "session/profile/ImageCacheModel.h"

#include "session/profile/PhotoEvents.h"

namespace velquo {

void ImageCacheModel::setUserPhoto(int userId, const QImage& photo) {
    photos_.insert(userId, photo);
    dispatch(ImageCacheModelEvent{ImageCacheModelEvent::USER_PHOTO, userId, photo});
}

} // namespace velquo
