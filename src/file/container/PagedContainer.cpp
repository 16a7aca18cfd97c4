/*
 * Announces a paged document with its page and frame counts, and draws its thumbnails.
 */
#include "file/container/PagedContainer.h"

#include "file/events/FileEvents.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"

namespace velquo {

void PagedContainer::announceReady() {
    SwfFileEvent ready{SwfFileEvent::REDY, id_};
    ready.totalPageNum = totalPageNum();
    ready.totalFrames = totalFrames();
    dispatchEvent(ready);
}

void PagedContainer::becomeReady(QSizeF contentSize) {
    contentSize_ = contentSize;
    // Size and flag are set before the event, so that a listener can use both. A subclass must
    // have its page counts in place before it calls this.
    ready_ = true;
    announceReady();
}

std::shared_ptr<Bitmap> PagedContainer::snapshot(const Node& source, const QTransform& transform) const {
    const auto pixels = std::make_shared<BitmapData>(toInt32(contentWidth()), toInt32(contentHeight()), 0xFFFFFFFF);
    pixels->draw(source, transform);
    return make<Bitmap>(pixels, Smoothing::ON);
}

} // namespace velquo
