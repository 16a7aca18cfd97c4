/*
 * Forwards video calls to the card's video area, which is held weakly: once the card has gone, the
 * calls do nothing. Changing to a different user id clears the area, and setting the same id again
 * leaves the picture alone.
 */
#include "media/binders/UserVideo.h"

namespace velquo {

void UserVideo::setUserId(int userId) {
    if (std::exchange(userId_, userId) != userId)
        removeVideo();
}

void UserVideo::showVideo(std::shared_ptr<VideoSource> value) {
    if (const auto view = view_.lock())
        view->showVideo(std::move(value));
}

void UserVideo::removeVideo() {
    if (const auto view = view_.lock())
        view->removeVideo();
}

void UserVideo::updateVisible(bool shown) {
    if (const auto view = view_.lock())
        view->updateVideoVisible(shown);
}

} // namespace velquo
