#include "platform/media/Video.h"

#include "platform/time/Frames.h"

#include <QPainter>

namespace velquo {

Video::~Video() {
    removeFrameListener({this, &Video::showPictureOnFrame});
    if (source_)
        source_->removeViewer(*this);
}

void Video::attach(std::shared_ptr<VideoSource> source) {
    if (source == source_)
        return;
    if (source_)
        source_->removeViewer(*this);
    source_ = std::move(source);
    if (source_)
        source_->addViewer(*this, {this, &Video::onPicture});
    showPicture();
}

// Pictures come apart from the frames, on which whatever else moves is painted: while frames tick, a picture waits
// for the next one, so that both are painted and shown at once.
void Video::onPicture() {
    if (isNextFrameNear())
        addFrameListener({this, &Video::showPictureOnFrame});
    else
        showPicture();
}

void Video::showPictureOnFrame() {
    removeFrameListener({this, &Video::showPictureOnFrame});
    showPicture();
}

void Video::showPicture() {
    picture_ = source_ ? source_->picture() : QImage{};
    invalidate();
}

bool Video::isOpaque() const {
    return !picture_.isNull() && !picture_.hasAlphaChannel();
}

void Video::paintContent(QPainter& painter) const {
    if (!source_)
        return;
    const QTransform transform = painter.worldTransform();
    const QRect pixels = transform.mapRect(contentBounds()).toRect();
    source_->setViewSize(*this, pixels.size());

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool isUpright = transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
    if (isUpright) {
        // On whole pixels, a picture that the source has already scaled is merely copied.
        painter.setWorldTransform({});
        painter.drawImage(pixels, picture_);
    } else {
        painter.drawImage(contentBounds(), picture_);
    }
    painter.restore();
}

} // namespace velquo
