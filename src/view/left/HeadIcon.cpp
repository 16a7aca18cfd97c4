/*
 * Asks the bus for a user's photo and hands it to a target view, which is held weakly and skipped
 * once it is gone. The mediator lets only photos of the current id through, so a late answer for
 * an earlier user is dropped.
 */
#include "view/left/HeadIcon.h"

#include "platform/display/BitmapData.h"
#include "session/profile/PhotoEvents.h"

namespace velquo {

void HeadIcon::setUserId(int userId) {
    if (std::exchange(userId_, userId) == userId)
        return;
    // Cleared before the request, so that a photo arriving during the dispatch is not wiped again.
    updateHead({});
    dispatchEvent(HttpUserGetPhotoEvent{HttpUserGetPhotoEvent::GET_PHOTO, userId});
}

void HeadIcon::updateHead(const QImage& photo) {
    if (const auto target = target_.lock())
        target->setHeadBitmap(photo.isNull() ? nullptr : std::make_shared<BitmapData>(photo));
}

void HeadIcon::forget() {
    userId_ = 0;
    updateHead({});
}

void HeadIconMediator::onRegister() {
    forwardToBus(HttpUserGetPhotoEvent::GET_PHOTO);
    addContextListener(HeadIconEvent::UPDATE_PHOTO, [this](const HeadIconEvent& event) {
        if (event.userId == view().userId())
            view().updateHead(event.bitmap);
    });
}

} // namespace velquo
