/*
 * Puts a given picture on display once its container reaches the stage, then announces that it is
 * ready. Without a picture the size is 0 by 0 and no ready event is raised.
 */
#include "file/container/ImageContainer.h"

#include "file/events/FileEvents.h"
#include "platform/display/Bitmap.h"

namespace velquo {

ImageContainer::ImageContainer(std::shared_ptr<Bitmap> picture, int fileId)
    : picture_(std::move(picture)), id_(fileId) {
    addEventListener(NodeEvent::ADDED_TO_STAGE, this, &ImageContainer::onAddedToStage);
}

double ImageContainer::contentWidth() const {
    return picture_ ? picture_->localBounds().width() : 0;
}

double ImageContainer::contentHeight() const {
    return picture_ ? picture_->localBounds().height() : 0;
}

void ImageContainer::onAddedToStage() {
    // Coming onto the stage again must not repeat the ready event.
    removeEventListener(NodeEvent::ADDED_TO_STAGE, this, &ImageContainer::onAddedToStage);
    if (!picture_)
        return;
    addChild(picture_);
    dispatchEvent(ImageFileEvent{ImageFileEvent::REDY, id_});
}

} // namespace velquo
