/*
 * Shows picture data that several bitmaps can share. Each bitmap enters itself as a raw pointer in
 * the viewers of its data, and must leave them when it changes the data or is destroyed.
 */
#include "platform/display/Bitmap.h"

#include <QPainter>

namespace velquo {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, Smoothing smoothing) : smoothing_(smoothing) {
    setBitmapData(std::move(data));
}

Bitmap::~Bitmap() {
    if (data_)
        std::erase(data_->viewers_, this);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    if (data == data_)
        return;
    if (data_)
        std::erase(data_->viewers_, this);
    data_ = std::move(data);
    if (data_)
        data_->viewers_.push_back(this);
    invalidate();
}

void Bitmap::setSmoothing(Smoothing smoothing) {
    if (std::exchange(smoothing_, smoothing) != smoothing)
        invalidate();
}

QRectF Bitmap::contentBounds() const {
    return data_ ? QRectF{data_->rect()} : QRectF{};
}

void Bitmap::paintContent(QPainter& painter) const {
    if (data_)
        paintImage(painter, data_->image(), smoothing_);
}

bool Bitmap::isOpaque() const {
    // Judged by the image format, not its pixels: a picture with an alpha channel does not count
    // as opaque even when no pixel is transparent.
    return data_ && !data_->image().hasAlphaChannel();
}

void paintImage(QPainter& painter, const QImage& image, Smoothing smoothing) {
    const QTransform transform = painter.transform();
    // A mere shift is rounded to whole pixels, so that the picture is not resampled: 10.4 becomes
    // 10. Scaled or rotated pictures keep their exact place.
    if (transform.type() == QTransform::TxTranslate)
        painter.setTransform(QTransform::fromTranslate(std::round(transform.dx()), std::round(transform.dy())));
    // Soft edges would show as seams between stretched pictures that abut.
    painter.setRenderHint(QPainter::Antialiasing, transform.isRotating());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing == Smoothing::ON);
    painter.drawImage(0, 0, image);
    // Both hints are on afterwards, whatever they were before; only the transform is restored.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
}

} // namespace velquo
