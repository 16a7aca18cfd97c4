/*
 * Holds pixels that several nodes can show, and lets nodes, other pixel data and filters paint
 * into them. Each change ends by invalidating the viewers, and a drawing whose clip leaves no
 * pixels returns before that.
 */
#include "platform/display/BitmapData.h"

#include "platform/display/Geometry.h"
#include "platform/display/Node.h"
#include "platform/display/Renderer.h"

#include <QPainter>

namespace velquo {

BitmapData::BitmapData(QImage image) {
    setImage(std::move(image));
}

BitmapData::BitmapData(int width, int height, Argb fill) : image_(width, height, QImage::Format_ARGB32_Premultiplied) {
    // `fill` writes the raw pixel value, so the colour must be premultiplied to suit the format:
    // 0x80FF0000 is stored as 0x80800000.
    image_.fill(qPremultiply(fill));
}

Argb BitmapData::pixel(int x, int y) const {
    return image_.valid(x, y) ? image_.pixelColor(x, y).rgba() : 0;
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    // The image is already in a format that `setImage` keeps, so the pixels stay shared; the copy
    // starts without viewers.
    return std::make_shared<BitmapData>(image_);
}

void BitmapData::draw(const Node& source, const QTransform& transform, std::optional<QRectF> clip) {
    const QRect area = areaWithin(clip);
    if (area.isEmpty())
        return;
    Renderer{image_, {}, area}.paintInside(source, transform);
    invalidateViewers();
}

void BitmapData::draw(const BitmapData& source, const QTransform& transform, std::optional<QRectF> clip,
                      Smoothing smoothing) {
    const QRect area = areaWithin(clip);
    if (area.isEmpty())
        return;
    const QImage pixels = source.image_; // The source may be this very data.
    // When the source is this very data, `pixels` shares its memory, so painting detaches `image_`
    // and leaves the source pixels unchanged.
    QPainter painter{&image_};
    painter.setClipRect(area);
    painter.setTransform(transform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing == Smoothing::ON);
    painter.drawImage(0, 0, pixels);
    invalidateViewers();
}

void BitmapData::applyFilter(const Filter& filter) {
    velquo::applyFilter(image_, filter);
    invalidateViewers();
}

void BitmapData::setImage(QImage image) {
    // The two formats that the painter blends without converting.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image_ = std::move(image);
    invalidateViewers();
}

QRect BitmapData::areaWithin(const std::optional<QRectF>& clip) const {
    return clip ? drawable(*clip).toRect() & rect() : rect();
}

void BitmapData::invalidateViewers() {
    for (Node* viewer : viewers_)
        viewer->invalidate();
}

} // namespace velquo
