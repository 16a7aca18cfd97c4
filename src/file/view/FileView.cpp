/*
 * Takes in the content of the current file, wires up its events and passes them on. New content
 * first clears the old, then is recorded as `content_` before its listeners are attached, because
 * `onContainerEvent` drops events from any other target. A plain bitmap reports its size at once,
 * while a container's size is read when its ready event arrives. `setData` has to name the file
 * before `addContent` accepts anything for it.
 */
#include "file/view/FileView.h"

#include "file/container/KidsAnmContainer.h"
#include "file/events/DocumentViewEvents.h"
#include "file/events/FileEvents.h"
#include "platform/display/Bitmap.h"

namespace velquo {

void FileView::addContent(const std::shared_ptr<Node>& content, int fileId) {
    if (!content || !isCurrent(fileId))
        return;
    clear();
    content_ = content;
    contentFileId_ = fileId;

    if (const auto paged = std::dynamic_pointer_cast<PagedContainer>(content)) {
        addPaged(paged);
    } else if (const auto bitmap = std::dynamic_pointer_cast<Bitmap>(content)) {
        addChild(bitmap);
        initContentWH(bitmap->localBounds().size(), bitmap);
    } else {
        content->addEventListener(ImageFileEvent::REDY, this, &FileView::onContainerEvent);
        addChild(content);
    }
}

void FileView::addPaged(const std::shared_ptr<PagedContainer>& container) {
    for (const EventType type :
         {SwfFileEvent::REDY, SwfFileEvent::FRAME_CHANGE, SwfFileEvent::PAGE_CHANGE, SwfFileEvent::THUMB_CHANGE})
        container->addEventListener(type, this, &FileView::onContainerEvent);
    addChild(container);
    // A container that became ready before it came here may have said so with nobody listening, so
    // it is asked to announce itself once the listeners are in place.
    if (container->isReady())
        container->announceReady();
}

void FileView::onContainerEvent(Event& event) {
    // A container that is on its way out must not speak for the file that follows it.
    if (event.target() != content_.get() || !isCurrent(contentFileId_))
        return;
    if (event.type() == SwfFileEvent::REDY || event.type() == ImageFileEvent::REDY) {
        const auto& container = *event.targetAs<IContentContainer>();
        // The size is stored and reported before the ready event is passed on, so whoever handles
        // that event can already read `contentWidth()`.
        initContentWH({container.contentWidth(), container.contentHeight()});
    }
    dispatchEvent(event);
}

void FileView::initContentWH(QSizeF size, std::shared_ptr<Bitmap> thumb) {
    contentSize_ = size;
    FileViewEvent report{FileViewEvent::CONTENT_W_H_INIT};
    report.fileId = contentFileId_;
    report.content = std::move(thumb);
    report.contentW = size.width();
    report.contentH = size.height();
    dispatchEvent(report);
}

void FileView::removeContentById(int fileId) {
    // A late removal for an earlier file leaves the content that has replaced it alone.
    if (shows(fileId))
        clear();
}

void FileView::clear() {
    // `content_` is emptied before the disposal, so an event raised during it no longer matches
    // and is dropped. Content that is no container is just removed.
    if (const auto container = std::dynamic_pointer_cast<IContentContainer>(std::exchange(content_, nullptr)))
        container->dispose();
    removeChildren();
}

void FileView::syncSwf(int fileId, int page, int frame, Playback playback) {
    // Null content casts to null as well, so an empty view also stops at the check below.
    const auto container = std::dynamic_pointer_cast<PagedContainer>(content_);
    if (!container || !shows(fileId))
        return;
    // A presentation always plays the step that it is sent to.
    container->sync(page, frame, dynamic_cast<kidsAnmContainer*>(container.get()) ? playback : Playback::PLAY);
}

void FileView::destroy() {
    clear();
    KxSprite::destroy();
}

} // namespace velquo
