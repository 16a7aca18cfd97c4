#pragma once

#include "platform/display/Node.h"
#include "platform/media/VideoSource.h"

namespace velquo {

/// Shows the pictures of a camera, live stream or media player, stretched over its own size.
class Video : public Node {
public:
    explicit Video(QSizeF size = {320, 240}) : size_(size) {}
    ~Video() override;

    /// Null detaches, which also takes the picture away.
    void attach(std::shared_ptr<VideoSource> source);
    const std::shared_ptr<VideoSource>& source() const { return source_; }

protected:
    QRectF contentBounds() const override { return {QPointF(), size_}; }
    /// A picture without transparency is stretched over the whole node.
    bool isOpaque() const override;
    void paintContent(QPainter& painter) const override;

private:
    void onPicture();
    void showPictureOnFrame();
    void showPicture();

    QSizeF size_;
    std::shared_ptr<VideoSource> source_;
    /// The source's picture as it was last shown, which a painting of part of the node keeps to until the next.
    QImage picture_;
};

} // namespace velquo
