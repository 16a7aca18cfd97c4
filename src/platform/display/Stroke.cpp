/*
 * Builds a line out of segments and paints it, whole or in steps, with the painter's clip deciding
 * which runs are drawn. Opaque strokes go straight to the painter; where overlapping runs would
 * blend twice, they first go opaque into a layer that is blended in once. Such a layer outlives a
 * call only while a translucent colour is painted in steps.
 */
#include "platform/display/Stroke.h"

#include "platform/display/Geometry.h"

#include <QImage>
#include <QPainter>

namespace velquo {
namespace {

constexpr qsizetype MAX_RUN_POINTS = 64, MIN_RUN_POINTS = 2;
/// Up to this thickness a run has the most points.
constexpr double THIN_PEN = 10;

/// Up to one pixel the painter uses another rasteriser, whose result depends on the clip.
constexpr double MIN_PIXEL_THICKNESS = 1.01;

/// Soft edges cost a hundred times as much where a line keeps crossing itself, as a longer one than this must.
constexpr double MAX_SMOOTH_LENGTH = 50'000;

qsizetype runPointsFor(double thickness) {
    // The pixels that a run covers grow with the square of the thickness, and Qt's cost with them.
    const double share = THIN_PEN / thickness;
    // Thickness 20 gives 64 * 0.5 * 0.5 = 16 points; 100 gives less than one, which is raised to
    // 2. As a negation, the test also catches a thickness that is not a number, before it could
    // reach the cast.
    if (!(share < 1))
        return MAX_RUN_POINTS;
    return std::max(static_cast<qsizetype>(MAX_RUN_POINTS * share * share), MIN_RUN_POINTS);
}

double squaredDistance(QPointF point, QPointF from, QPointF to) {
    const QPointF direction = to - from;
    const double squaredLength = QPointF::dotProduct(direction, direction);
    // A segment of no length counts as the point `from`. Between (0, 0) and (10, 0), the point
    // (13, 4) lies 1.3 along, which is clamped to 1, so the offset is (3, 4) and the result 25.
    const double along = squaredLength > 0 ? QPointF::dotProduct(point - from, direction) / squaredLength : 0;
    const QPointF offset = point - (from + direction * std::clamp(along, 0.0, 1.0));
    return QPointF::dotProduct(offset, offset);
}

// A stretch of 2 by 8 counts as 4. A transform that flattens everything gives 0, which must be
// ruled out before dividing by it.
double scaleOf(const QPainter& painter) {
    return std::sqrt(std::abs(painter.transform().determinant()));
}

} // namespace

Stroke::Stroke(double thickness, QColor color)
    : thickness_(thickness), color_(color), runPoints_(runPointsFor(thickness)) {}

QRectF Stroke::addSegment(QPointF from, QPointF to) {
    // A full run is followed by one that starts at the same point, and the round ends of both
    // cover the seam like a joint. A run of 64 points holds 63 segments.
    if (runs_.empty() || runs_.back().points.back() != from || runs_.back().points.size() >= runPoints_)
        runs_.push_back({.points = QPolygonF{{from}}, .bounds = {}});
    // Growing gives even a zero-length segment an area; a null rectangle would be dropped from the
    // unions below.
    const QRectF area = grown(QRectF{from, to}.normalized(), radius());
    runs_.back().points.append(to);
    runs_.back().bounds |= area;
    bounds_ |= area;
    length_ += (to - from).manhattanLength();
    return area;
}

bool Stroke::contains(QPointF point) const {
    const auto touches = [&](QPointF from, QPointF to) {
        return squaredDistance(point, from, to) <= radius() * radius();
    };
    // The bounds rule out distant runs cheaply; `adjacent_find` then hands neighbouring points to
    // `touches` pair by pair until one is near enough.
    return std::ranges::any_of(runs_, [&](const Run& run) {
        return run.bounds.contains(point) && std::ranges::adjacent_find(run.points, touches) != run.points.end();
    });
}

void Stroke::paint(QPainter& painter) const {
    const double scale = scaleOf(painter);
    if (scale == 0 || color_.alpha() == 0)
        return;
    // Qt gives an empty rectangle when no clip is set, so the painter needs one. The margin of two
    // device pixels takes in soft edges and the pens that `paintRuns` widens.
    const QRectF area = grown(painter.clipBoundingRect(), 2 / scale);
    // A single run is stroked as one shape and does not darken itself, so it needs no layer.
    if (isTranslucent(painter) && runs_.size() > 1)
        paintThroughLayer(painter, area);
    else
        paintRuns(painter, color_, area, runs_);
}

bool Stroke::isTranslucent(const QPainter& painter) const {
    return color_.alpha() < 255 || painter.opacity() < 1;
}

std::size_t Stroke::stepCount() const {
    return runs_.size();
}

void Stroke::paintSteps(QPainter& painter, std::size_t first, std::size_t last) const {
    last = std::min(last, stepCount());
    if (first >= last)
        return;
    if (first == 0 && last == stepCount()) {
        paint(painter);
        return;
    }
    const double scale = scaleOf(painter);
    if (scale == 0 || color_.alpha() == 0)
        return;
    // Only the colour counts here, since steps are painted at full opacity. `first` is not passed
    // on because the layer records how far it has got.
    if (color_.alpha() < 255) {
        paintLayerSteps(painter, last);
        return;
    }
    const QRectF area = grown(painter.clipBoundingRect(), 2 / scale);
    paintRuns(painter, color_, area, std::span{runs_}.subspan(first, last - first));
}

void Stroke::paintRuns(QPainter& painter, QColor color, const QRectF& area, std::span<const Run> runs) const {
    // At scale 0.5 a pen of 1 becomes 2.02 wide, which is 1.01 pixels on the device.
    const double thickness = std::max(thickness_, MIN_PIXEL_THICKNESS / scaleOf(painter));
    painter.setPen(QPen{color, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    painter.setRenderHint(QPainter::Antialiasing, length_ <= MAX_SMOOTH_LENGTH);
    for (const Run& run : runs) {
        if (run.bounds.intersects(area))
            painter.drawPolyline(run.points);
    }
    // Leaves soft edges switched on, whatever the length made of them above.
    painter.setRenderHint(QPainter::Antialiasing);
}

/// Translucent runs would be darker where they overlap, so they are drawn opaque and blended in as one.
void Stroke::paintThroughLayer(QPainter& painter, const QRectF& area) const {
    Layer layer = startLayer(painter, bounds_ & area);
    if (layer.pixels.isEmpty())
        return;
    paintIntoLayer(layer, runs_.size(), area);
    blendLayer(painter, layer);
}

/// The layer is kept from step to step, and blended in by the last one.
void Stroke::paintLayerSteps(QPainter& painter, std::size_t last) const {
    // Runs cannot be taken out of a layer again: one that holds 5 is started afresh when asked for
    // 3. A kept layer never holds the last run, the only one that `addSegment` lengthens, so what
    // it holds stays valid.
    if (!layer_ || layer_->transform != painter.transform() || layer_->pixels != layerPixels(painter, bounds_) ||
        layer_->runs > last)
        layer_ = startLayer(painter, bounds_);
    paintIntoLayer(*layer_, last, bounds_);
    if (last == runs_.size()) {
        blendLayer(painter, *layer_);
        layer_.reset();
    }
}

QRect Stroke::layerPixels(const QPainter& painter, const QRectF& area) {
    // The cut to the viewport keeps a huge stroke from needing a layer larger than the device.
    return grown(painter.transform().mapRect(area), 1).toAlignedRect() & painter.viewport();
}

Stroke::Layer Stroke::startLayer(const QPainter& painter, const QRectF& area) {
    Layer layer{.image = {}, .pixels = layerPixels(painter, area), .transform = painter.transform(), .runs = 0};
    if (!layer.pixels.isEmpty()) {
        layer.image = QImage{layer.pixels.size(), QImage::Format_ARGB32_Premultiplied};
        // The pixels of a new `QImage` are undefined until they are filled.
        layer.image.fill(Qt::transparent);
    }
    return layer;
}

void Stroke::paintIntoLayer(Layer& layer, std::size_t last, const QRectF& area) const {
    if (layer.pixels.isEmpty() || layer.runs >= last)
        return;
    QPainter layerPainter{&layer.image};
    // The device point (120, 80) lands on (20, 30) of a layer that lies at (100, 50).
    layerPainter.setTransform(layer.transform * QTransform::fromTranslate(-layer.pixels.x(), -layer.pixels.y()));
    paintRuns(layerPainter, QColor{color_.rgb()}, area, std::span{runs_}.subspan(layer.runs, last - layer.runs));
    layer.runs = last;
}

void Stroke::blendLayer(QPainter& painter, const Layer& layer) const {
    if (layer.pixels.isEmpty())
        return;
    painter.save();
    // `pixels` is in device pixels already, so the transform must not apply again. The colour's
    // alpha comes in only here: 0.5 under a painter at 0.5 gives 0.25.
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * color_.alphaF());
    painter.drawImage(layer.pixels.topLeft(), layer.image);
    painter.restore();
}

} // namespace velquo
