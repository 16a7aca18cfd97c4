#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/Node.h"

namespace velquo {

/// A leaf that shows pixel data. It is hit anywhere in its box, and `setWidth` and `setHeight` stretch it.
class Bitmap : public Node {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, Smoothing smoothing = Smoothing::OFF);
    ~Bitmap() override;

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    /// Keeps the node's scale.
    void setBitmapData(std::shared_ptr<BitmapData> data);

    Smoothing smoothing() const { return smoothing_; }
    void setSmoothing(Smoothing smoothing);

protected:
    QRectF contentBounds() const override;
    void paintContent(QPainter& painter) const override;
    bool isOpaque() const override;

private:
    std::shared_ptr<BitmapData> data_;
    Smoothing smoothing_;
};

/// Paints an image at the painter's origin; an unscaled one snaps to whole pixels, so that it stays sharp.
void paintImage(QPainter& painter, const QImage& image, Smoothing smoothing);

} // namespace velquo
