#pragma once

#include "file/container/ContainerInterfaces.h"
#include "kxlibrary/core/KxSprite.h"

namespace velquo {

class PagedContainer;

/// Holds the content of one document: a paged container, a picture container or a plain picture. It reports the
/// content's size, and raises a container's reports again as its own.
class FileView : public KxSprite {
public:
    /// Content is accepted only for the current file. What is shown stays until new content arrives.
    void setData(std::optional<int> fileId) { currentFileId_ = fileId; }
    bool isCurrent(int fileId) const { return currentFileId_ == fileId; }
    bool shows(int fileId) const { return content_ && contentFileId_ == fileId; }
    bool isEmpty() const { return !content_; }

    /// Replaces and disposes what is shown.
    void addContent(const std::shared_ptr<Node>& content, int fileId);
    void removeContentById(int fileId);
    void clear();

    /// Does nothing unless the file is shown in a paged container.
    void syncSwf(int fileId, int page, int frame, Playback playback);

    /// The natural size last reported.
    double contentWidth() const { return contentSize_.width(); }
    double contentHeight() const { return contentSize_.height(); }

    void destroy() override;

private:
    void addPaged(const std::shared_ptr<PagedContainer>& container);
    void onContainerEvent(Event& event);
    void initContentWH(QSizeF size, std::shared_ptr<Bitmap> thumb = nullptr);

    std::optional<int> currentFileId_;
    std::shared_ptr<Node> content_;
    int contentFileId_ = 0;
    QSizeF contentSize_{0, 0};
};

} // namespace velquo
