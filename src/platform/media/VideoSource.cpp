/*
 * Passes the pictures of one feed on to the registered viewers, and tells the feed which size they
 * need. Opening a feed cuts off the one before and gives the new one the wanted size at once.
 */
#include "platform/media/VideoSource.h"

#include "platform/media/PictureFeed.h"

namespace velquo {

void VideoSource::addViewer(const Object& viewer, Callback<> onPicture) {
    viewers_[&viewer] = {std::move(onPicture)};
}

void VideoSource::removeViewer(const Object& viewer) {
    viewers_.erase(&viewer);
    updateWantedSize();
}

void VideoSource::setViewSize(const Object& viewer, QSize size) {
    const auto found = viewers_.find(&viewer);
    if (found != viewers_.end() && std::exchange(found->second.size, size) != size)
        updateWantedSize();
}

std::shared_ptr<PictureFeed> VideoSource::openFeed() {
    closeFeed();
    feed_ = std::make_shared<PictureFeed>(Callback<const VideoPicture&>{this, &VideoSource::show});
    updateWantedSize();
    return feed_;
}

void VideoSource::closeFeed() {
    if (feed_)
        std::exchange(feed_, nullptr)->cutOff();
}

void VideoSource::show(const VideoPicture& picture) {
    const QSize previousSize = std::exchange(picture_, picture).videoSize;
    // Runs over a copy, so that a callback can add or remove viewers without breaking the loop.
    for (const auto& [object, viewer] : std::map(viewers_))
        viewer.onPicture();
    if (picture.videoSize != previousSize && !picture.image.isNull())
        onVideoSizeChanged();
}

void VideoSource::updateWantedSize() {
    // Width and height grow separately: views of 320x100 and 200x240 ask for 320x240. Without
    // viewers the size stays invalid.
    QSize largest;
    for (const auto& [object, viewer] : viewers_)
        largest = largest.expandedTo(viewer.size);
    if (feed_)
        feed_->setWantedSize(largest);
}

} // namespace velquo
