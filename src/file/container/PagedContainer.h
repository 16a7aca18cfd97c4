#pragma once

#include "file/container/ContainerInterfaces.h"
#include "platform/display/Container.h"

namespace velquo {

/// What the containers of paged documents have in common: a file, a measured content and the report of being ready.
class PagedContainer : public Container, public ISwfContainer {
public:
    explicit PagedContainer(int fileId) : id_(fileId) {}

    int id() const override { return id_; }
    double contentWidth() const override { return contentSize_.width(); }
    double contentHeight() const override { return contentSize_.height(); }
    bool isReady() const override { return ready_; }

    /// Raises the ready event; the view asks for it again when it has missed it.
    void announceReady();

protected:
    void becomeReady(QSizeF contentSize);
    void ceaseToBeReady() { ready_ = false; }

    /// The source on a white ground of the content's size.
    std::shared_ptr<Bitmap> snapshot(const Node& source, const QTransform& transform = {}) const;

private:
    int id_;
    QSizeF contentSize_{0, 0};
    bool ready_ = false;
};

} // namespace velquo
