/*
 * Records drawing calls as a list of parts (fills, strokes and bitmap cells) and paints them in
 * that order. A brush or line style makes no part by itself: the first figure or line drawn with
 * it does, and later ones extend that part while its index stays open. Each drawn addition goes
 * through `cover`, which grows the bounds and tells the owner what to repaint.
 */
#include "platform/display/Graphics.h"

#include "platform/display/Geometry.h"
#include "platform/display/Node.h"
#include "platform/display/StepRange.h"

#include <QPainter>

#include <algorithm>

namespace velquo {
namespace {

constexpr double MAX_THICKNESS = 255;

/// Curves are flattened at this magnification, so that they stay round when the node is scaled up.
constexpr double CURVE_DETAIL = 4;

} // namespace

void Graphics::clear() {
    // The owner needs the old bounds to repaint what vanishes, so this comes before they are
    // reset.
    if (!parts_.empty())
        owner_.invalidate(bounds_);
    parts_.clear();
    bounds_ = {};
    pen_ = {};
    endFill();
    noLineStyle();
}

void Graphics::lineStyle(double thickness, Rgb color, double alpha) {
    // Not-a-number becomes 0 before the clamp, and 300 becomes 255. Closing the open stroke leaves
    // lines already drawn in their old style, as the next segment starts a new part.
    lineStyle_.emplace(std::clamp(drawable(thickness), 0.0, MAX_THICKNESS), toColor(color, alpha));
    openStroke_.reset();
}

void Graphics::noLineStyle() {
    lineStyle_.reset();
    openStroke_.reset();
}

void Graphics::beginFill(Rgb color, double alpha) {
    beginBrush(toColor(color, alpha));
}

void Graphics::beginBitmapFill(const BitmapData& data, const QTransform& transform) {
    // Disposed data gives a transparent fill, which paints nothing but still counts for `contains`
    // and `outlines`.
    QBrush brush = data.disposed() ? QBrush{Qt::transparent} : QBrush{data.image()};
    brush.setTransform(transform);
    beginBrush(brush);
}

void Graphics::beginLinearGradientFill(QPointF from, QPointF to, std::initializer_list<GradientStop> stops) {
    QLinearGradient gradient{drawable(from), drawable(to)};
    for (const GradientStop& stop : stops)
        gradient.setColorAt(stop.position, toColor(stop.color, stop.alpha));
    beginBrush(gradient);
}

void Graphics::beginBrush(QBrush brush) {
    // The part is made only by `currentFill`, so a fill that draws nothing leaves none.
    endFill();
    brush_ = std::move(brush);
}

void Graphics::endFill() {
    brush_.reset();
    openFill_.reset();
}

void Graphics::moveTo(double x, double y) {
    pen_ = drawable(QPointF{x, y});
    // Without an open fill the pen alone moves; `currentFill` starts its path there later.
    if (openFill_)
        currentFill().path.moveTo(pen_);
}

void Graphics::lineTo(double x, double y) {
    const QPointF to = drawable(QPointF{x, y});
    if (brush_) {
        // This must come before the pen moves, since a new fill starts at the pen. The whole path
        // is covered because filling closes it: a new point also shifts the closing edge back to
        // the start.
        QPainterPath& path = currentFill().path;
        path.lineTo(to);
        cover(path.controlPointRect());
    }
    // The exchange moves the pen even when there is no line style.
    strokeSegment(std::exchange(pen_, to), to);
}

void Graphics::curveTo(double controlX, double controlY, double x, double y) {
    QPainterPath curve{pen_};
    curve.quadTo(drawable(QPointF{controlX, controlY}), drawable(QPointF{x, y}));
    for (const QPolygonF& points : curve.toSubpathPolygons(QTransform::fromScale(CURVE_DETAIL, CURVE_DETAIL))) {
        // The first point is the pen's own place, so it is skipped.
        for (const QPointF point : points.sliced(1))
            lineTo(point.x() / CURVE_DETAIL, point.y() / CURVE_DETAIL);
    }
}

void Graphics::drawRect(double x, double y, double width, double height) {
    QPainterPath figure;
    figure.addRect(drawable(QRectF{x, y, width, height}));
    addFigure(figure);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             std::optional<double> ellipseHeight) {
    QPainterPath figure;
    figure.addRoundedRect(drawable(QRectF{x, y, width, height}), drawable(ellipseWidth) / 2,
                          drawable(ellipseHeight.value_or(ellipseWidth)) / 2);
    addFigure(figure);
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    QPainterPath figure;
    figure.addEllipse(drawable(QRectF{x, y, width, height}));
    addFigure(figure);
}

void Graphics::drawBitmapCells(const BitmapData& data, std::vector<BitmapCell> cells, const QRectF& area) {
    // Were the fill left open, later figures would join it beneath the cells.
    endFill();
    BitmapCells part{data, std::move(cells), area};
    const QRectF covered = part.area();
    parts_.emplace_back(std::move(part));
    cover(covered);
}

void Graphics::addFigure(const QPainterPath& figure) {
    if (figure.isEmpty())
        return;
    if (brush_) {
        currentFill().path.addPath(figure);
        cover(figure.controlPointRect());
    }
    if (lineStyle_) {
        // The curves become polygons four times as large, divided back per segment; a rectangle
        // gives 5 points and so 4 segments.
        for (const QPolygonF& points : figure.toSubpathPolygons(QTransform::fromScale(CURVE_DETAIL, CURVE_DETAIL))) {
            for (qsizetype i = 1; i < points.size(); ++i)
                strokeSegment(points[i - 1] / CURVE_DETAIL, points[i] / CURVE_DETAIL);
        }
    }
    pen_ = figure.currentPosition();
}

void Graphics::strokeSegment(QPointF from, QPointF to) {
    if (!lineStyle_)
        return;
    if (!openStroke_) {
        // An index stays valid when the vector grows, where a pointer would not.
        openStroke_ = parts_.size();
        parts_.emplace_back(*lineStyle_);
    }
    cover(std::get<Stroke>(parts_[*openStroke_]).addSegment(from, to));
}

Graphics::Fill& Graphics::currentFill() {
    if (!openFill_) {
        openFill_ = parts_.size();
        parts_.emplace_back(Fill{QPainterPath{pen_}, *brush_});
        openStroke_.reset(); // The outline of this fill must lie above it.
    }
    return std::get<Fill>(parts_[*openFill_]);
}

void Graphics::cover(const QRectF& area) {
    bounds_ |= area;
    owner_.invalidate(area);
}

bool Graphics::contains(QPointF point) const {
    return bounds_.contains(point) && std::ranges::any_of(parts_, [&](const auto& part) {
               if (const auto* fill = std::get_if<Fill>(&part))
                   return fill->path.contains(point);
               if (const auto* cells = std::get_if<BitmapCells>(&part))
                   return cells->area().contains(point);
               return std::get<Stroke>(part).contains(point);
           });
}

std::vector<QPainterPath> Graphics::outlines() const {
    std::vector<QPainterPath> paths;
    // Strokes add nothing to a mask.
    for (const auto& part : parts_) {
        if (const auto* fill = std::get_if<Fill>(&part))
            paths.push_back(fill->path);
        else if (const auto* cells = std::get_if<BitmapCells>(&part))
            paths.emplace_back().addRect(cells->area());
    }
    return paths;
}

void Graphics::paint(QPainter& painter) const {
    for (const Part& part : parts_)
        paintPart(part, painter);
}

std::size_t Graphics::stepCount() const {
    std::size_t steps = 0;
    for (const Part& part : parts_)
        steps += stepsOf(part);
    return steps;
}

void Graphics::paintSteps(QPainter& painter, std::size_t first, std::size_t last) const {
    StepRange range{first, last};
    // Parts are walked from the first because steps count through the whole drawing: a fill, a
    // stroke of 10 steps and cells make 12, and steps 3 to before 6 lie in the stroke alone.
    for (const Part& part : parts_) {
        if (range.isEmpty())
            return;
        if (const auto steps = range.nextPart(stepsOf(part))) {
            if (const auto* stroke = std::get_if<Stroke>(&part))
                stroke->paintSteps(painter, steps->first(), steps->last());
            else
                paintPart(part, painter);
        }
    }
}

std::size_t Graphics::stepsOf(const Part& part) {
    const auto* stroke = std::get_if<Stroke>(&part);
    return stroke ? stroke->stepCount() : 1;
}

// Only a plain colour may be skipped for an alpha of 0: the colour of a gradient or picture brush
// says nothing about what it shows.
void Graphics::paintPart(const Part& part, QPainter& painter) {
    if (const auto* stroke = std::get_if<Stroke>(&part))
        stroke->paint(painter);
    else if (const auto* cells = std::get_if<BitmapCells>(&part))
        cells->paint(painter);
    else if (const auto& fill = std::get<Fill>(part);
             fill.brush.color().alpha() > 0 || fill.brush.style() != Qt::SolidPattern)
        paintFill(fill, painter);
}

// A path goes through the painter's rasteriser over its whole length, however little of it the painting shows; a
// rectangle on whole pixels covers them wholly and is filled as such, with the same pixels.
void Graphics::paintFill(const Fill& fill, QPainter& painter) {
    const QTransform& toDevice = painter.worldTransform();
    // Turning or shearing would tilt the edges. At scale 1.5 a width of 10 from 0 ends at 15, on a
    // whole pixel, and is filled directly; at 1.25 it ends at 12.5 and needs the path.
    if (toDevice.type() <= QTransform::TxScale && isUprightRectangle(fill.path)) {
        const QRectF rectangle = fill.path.controlPointRect();
        const QRectF pixels = toDevice.mapRect(rectangle);
        if (QRectF{pixels.toRect()} == pixels) {
            painter.fillRect(rectangle, fill.brush);
            return;
        }
    }
    painter.fillPath(fill.path, fill.brush);
}

} // namespace velquo
