#pragma once

#include "platform/display/Color.h"
#include "platform/display/Filters.h"

#include <QImage>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace velquo {

class Node;

/// Whether scaled pixels are blended or repeated.
enum class Smoothing { OFF, ON };

/// Pixels that any number of `Bitmap` nodes show. Hold it by `shared_ptr`; a change reaches all of them.
class BitmapData {
public:
    explicit BitmapData(QImage image);
    /// A size of zero or less gives empty data.
    BitmapData(int width, int height, Argb fill = 0x00000000);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QSize size() const { return image_.size(); }
    QRect rect() const { return image_.rect(); }
    const QImage& image() const { return image_; }
    /// Transparent outside the data.
    Argb pixel(int x, int y) const;

    /// An independent copy; the pixels are duplicated only when one of the two changes.
    std::shared_ptr<BitmapData> clone() const;

    /// Paints a node and its children in the node's own coordinates, mapped by `transform`; `clip` is in pixels.
    void draw(const Node& source, const QTransform& transform = {}, std::optional<QRectF> clip = {});
    void draw(const BitmapData& source, const QTransform& transform = {}, std::optional<QRectF> clip = {},
              Smoothing smoothing = Smoothing::OFF);
    void applyFilter(const Filter& filter);
    void setImage(QImage image);

    /// Frees the pixels, leaving empty data.
    void dispose() { setImage({}); }
    bool disposed() const { return image_.isNull(); }

private:
    friend class Bitmap;

    QRect areaWithin(const std::optional<QRectF>& clip) const;
    void invalidateViewers();

    QImage image_;
    std::vector<Node*> viewers_; ///< Each owns this data and signs off when it lets go.
};

} // namespace velquo
