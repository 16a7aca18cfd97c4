#include "platform/display/Stroke.h"

#include "platform/display/Geometry.h"

#include <QImage>
#include <QPainter>

namespace velquo {
namespace {

constexpr qsizetype MAX_RUN_POINTS = 64;

/// Up to one pixel the painter uses another rasteriser, whose result depends on the clip.
constexpr double MIN_PIXEL_THICKNESS = 1.01;

/// Soft edges cost a hundred times as much where a line keeps crossing itself, as a longer one than this must.
constexpr double MAX_SMOOTH_LENGTH = 50'000;

double lengthOf(const QPolygonF& points) {
    double length = 0;
    for (qsizetype i = 1; i < points.size(); ++i)
        length += (points[i] - points[i - 1]).manhattanLength();
    return length;
}

double squaredDistance(QPointF point, QPointF from, QPointF to) {
    const QPointF direction = to - from;
    const double squaredLength = QPointF::dotProduct(direction, direction);
    const double along = squaredLength > 0 ? QPointF::dotProduct(point - from, direction) / squaredLength : 0;
    const QPointF offset = point - (from + direction * std::clamp(along, 0.0, 1.0));
    return QPointF::dotProduct(offset, offset);
}

double scaleOf(const QPainter& painter) {
    return std::sqrt(std::abs(painter.transform().determinant()));
}

} // namespace

QRectF Stroke::addSegment(QPointF from, QPointF to) {
    if (runs_.empty() || runs_.back().points.back() != from || runs_.back().points.size() >= MAX_RUN_POINTS)
        runs_.push_back({.points = QPolygonF{{from}}, .bounds = {}});
    const QRectF area = grown(QRectF{from, to}.normalized(), radius());
    runs_.back().points.append(to);
    runs_.back().bounds |= area;
    return area;
}

bool Stroke::contains(QPointF point) const {
    const auto touches = [&](QPointF from, QPointF to) {
        return squaredDistance(point, from, to) <= radius() * radius();
    };
    return std::ranges::any_of(runs_, [&](const Run& run) {
        return run.bounds.contains(point) && std::ranges::adjacent_find(run.points, touches) != run.points.end();
    });
}

void Stroke::paint(QPainter& painter) const {
    const double scale = scaleOf(painter);
    if (scale == 0 || color_.alpha() == 0)
        return;
    const QRectF area = grown(painter.clipBoundingRect(), 2 / scale);
    const bool translucent = color_.alpha() < 255 || painter.opacity() < 1;
    if (translucent && runs_.size() > 1)
        paintThroughLayer(painter, area);
    else
        paintRuns(painter, color_, area);
}

void Stroke::paintRuns(QPainter& painter, QColor color, const QRectF& area) const {
    const double thickness = std::max(thickness_, MIN_PIXEL_THICKNESS / scaleOf(painter));
    painter.setPen(QPen{color, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    double length = 0;
    for (const Run& run : runs_)
        length += lengthOf(run.points);
    painter.setRenderHint(QPainter::Antialiasing, length <= MAX_SMOOTH_LENGTH);
    for (const Run& run : runs_) {
        if (run.bounds.intersects(area))
            painter.drawPolyline(run.points);
    }
    painter.setRenderHint(QPainter::Antialiasing);
}

/// Translucent runs would be darker where they overlap, so they are drawn opaque and blended in as one.
void Stroke::paintThroughLayer(QPainter& painter, const QRectF& area) const {
    QRectF bounds;
    for (const Run& run : runs_)
        bounds |= run.bounds;
    const QTransform transform = painter.transform();
    const QRect pixels = grown(transform.mapRect(bounds & area), 1).toAlignedRect() & painter.viewport();
    if (pixels.isEmpty())
        return;

    QImage layer{pixels.size(), QImage::Format_ARGB32_Premultiplied};
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter{&layer};
        layerPainter.setTransform(transform * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        paintRuns(layerPainter, QColor{color_.rgb()}, area);
    }
    painter.save();
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * color_.alphaF());
    painter.drawImage(pixels.topLeft(), layer);
    painter.restore();
}

} // namespace velquo
