/*
 * Stacks two bitmaps, a default head below and the user's photo above, and keeps both stretched to
 * one size. A change of user empties the photo and raises a request for the new one; updateHead
 * then covers the default head, or bares it again when given a null image.
 */
#include "view/left/LibHeadIcon.h"

#include "kxlibrary/managers/DomainClass.h"
#include "platform/display/Bitmap.h"
#include "session/profile/PhotoEvents.h"

namespace velquo {

void LibHeadIcon::constructed() {
    setMouseEnabled(false);
    setMouseChildren(false);
    defaultHead_ = addChild(make<Bitmap>(nullptr, Smoothing::ON));
    photo_ = addChild(make<Bitmap>(nullptr, Smoothing::ON));
    updateDefaultSex(0);
}

void LibHeadIcon::setUserId(int userId) {
    // The exchange stores the new id and yields the old one, so asking again for the same user
    // keeps the present photo.
    if (std::exchange(userId_, userId) != userId)
        updateHead({});
    if (userId != 0)
        dispatchEvent(HttpUserGetPhotoEvent{HttpUserGetPhotoEvent::GET_PHOTO, userId});
}

void LibHeadIcon::updateHead(const QImage& photo) {
    std::shared_ptr<BitmapData> onWhite;
    if (!photo.isNull()) {
        // Opaque white lies behind the photo, or its transparent parts would let the default head
        // show through.
        onWhite = std::make_shared<BitmapData>(headWidth(), headHeight(), 0xFFFFFFFF);
        onWhite->draw(BitmapData(photo.scaled(headSize_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    photo_->setBitmapData(onWhite);
    updateWH(headSize_);
}

void LibHeadIcon::updateWH(QSize headSize) {
    headSize_ = headSize;
    for (const auto& picture : {defaultHead_, photo_}) {
        picture->setWidth(headWidth());
        picture->setHeight(headHeight());
    }
}

void LibHeadIcon::setDefaultHead(const QString& skin) {
    defaultHead_->setBitmapData(DomainClass::getClass(skin) ? DomainClass::getBitmapData(skin) : nullptr);
    updateWH(headSize_);
}

} // namespace velquo
