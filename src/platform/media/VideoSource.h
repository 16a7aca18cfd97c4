#pragma once

#include "platform/base/Callback.h"

#include <QImage>

#include <map>

namespace velquo {

class PictureFeed;

/// One picture of a video.
struct VideoPicture {
    QImage image;
    /// The size that the video has; the image may already be scaled for its viewers.
    QSize videoSize;
};

/// Something that `Video` nodes can show: a camera, a live stream or a media player.
class VideoSource : public Object {
public:
    /// Null before the first picture.
    const QImage& picture() const { return picture_.image; }
    QSize videoSize() const { return picture_.videoSize; }

    /// `onPicture` runs whenever the picture changes.
    void addViewer(const Object& viewer, Callback<> onPicture);
    void removeViewer(const Object& viewer);
    /// Lets the source scale its pictures off the application thread to the pixels that the viewer covers.
    void setViewSize(const Object& viewer, QSize size);

protected:
    /// A new way for a worker thread to deliver pictures; earlier feeds are cut off.
    std::shared_ptr<PictureFeed> openFeed();
    void closeFeed();
    void clearPicture() { show({}); }

    virtual void onVideoSizeChanged() {}

private:
    struct Viewer {
        Callback<> onPicture;
        QSize size{};
    };

    void show(const VideoPicture& picture);
    void updateWantedSize();

    VideoPicture picture_;
    std::map<const Object*, Viewer> viewers_;
    std::shared_ptr<PictureFeed> feed_;
};

} // namespace velquo
