#include "platform/media/Video.h"

#include <QPainter>

namespace velquo {

Video::~Video() {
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
        source_->addViewer(*this, {this, [this] { invalidate(); }});
    invalidate();
}

bool Video::isOpaque() const {
    return source_ && !source_->picture().isNull() && !source_->picture().hasAlphaChannel();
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
        painter.drawImage(pixels, source_->picture());
    } else {
        painter.drawImage(contentBounds(), source_->picture());
    }
    painter.restore();
}

} // namespace velquo
