#include "platform/display/Graphics.h"

#include "platform/base/Numbers.h"
#include "platform/display/Geometry.h"
#include "platform/display/Node.h"

#include <QCache>
#include <QPainter>
#include <QSet>

#include <cmath>
#include <cstring>

namespace velquo {
namespace {

constexpr double MAX_THICKNESS = 255;

/// Curves are flattened at this magnification, so that they stay round when the node is scaled up.
constexpr double CURVE_DETAIL = 4;

/// How a cell maps the columns of the picture: those of one column share it.
struct ColumnMap {
    int left = 0;
    int width = 0;
    double scale = 1;
    double offset = 0;

    bool operator==(const ColumnMap&) const = default;
};

/// A picture's rows as the cells of one width stretch its columns.
struct StretchKey {
    qint64 picture = 0;
    int width = 0;
    std::vector<ColumnMap> columns;

    bool operator==(const StretchKey&) const = default;
};

size_t qHash(const StretchKey& key, size_t seed = 0) {
    size_t hash = qHashMulti(seed, key.picture, key.width);
    for (const ColumnMap& column : key.columns)
        hash = qHashMulti(hash, column.left, column.width, column.scale, column.offset);
    return hash;
}

/// The list of a chat shows many bubbles of one skin and width: they share their stretched rows.
QCache<StretchKey, QImage>& stretchedPictures() {
    constexpr qsizetype MOST_BYTES = 2 * 1024 * 1024;
    static QCache<StretchKey, QImage> cache{MOST_BYTES};
    return cache;
}

StretchKey stretchKeyOf(const QImage& pixels, const std::vector<BitmapCell>& cells, int width) {
    StretchKey key{.picture = pixels.cacheKey(), .width = width, .columns = {}};
    QSet<int> lefts;
    for (const BitmapCell& cell : cells) {
        const QRect area = cell.area.toRect();
        if (!lefts.contains(area.left())) {
            lefts.insert(area.left());
            key.columns.push_back({area.left(), area.width(), cell.transform.m11(), cell.transform.dx()});
        }
    }
    return key;
}

QImage stretchColumns(const QImage& pixels, const StretchKey& key) {
    QImage stretched{key.width, pixels.height(), QImage::Format_ARGB32_Premultiplied};
    stretched.fill(Qt::transparent);
    QPainter painter{&stretched};
    for (const ColumnMap& column : key.columns) {
        painter.setClipRect(QRect{column.left, 0, column.width, pixels.height()});
        painter.setTransform(QTransform{column.scale, 0, 0, 1, column.offset, 0});
        painter.drawImage(0, 0, pixels);
        painter.resetTransform();
    }
    return stretched;
}

QImage stretchedColumns(const QImage& pixels, const std::vector<BitmapCell>& cells, int width) {
    StretchKey key = stretchKeyOf(pixels, cells, width);
    if (const QImage* known = stretchedPictures().object(key))
        return *known;
    QImage stretched = stretchColumns(pixels, key);
    stretchedPictures().insert(std::move(key), new QImage{stretched}, stretched.sizeInBytes());
    return stretched;
}

} // namespace

void Graphics::clear() {
    if (!parts_.empty())
        owner_.invalidate(bounds_);
    parts_.clear();
    bounds_ = {};
    pen_ = {};
    endFill();
    noLineStyle();
}

void Graphics::lineStyle(double thickness, Rgb color, double alpha) {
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
    endFill();
    brush_ = std::move(brush);
}

void Graphics::endFill() {
    brush_.reset();
    openFill_.reset();
}

void Graphics::moveTo(double x, double y) {
    pen_ = drawable(QPointF{x, y});
    if (openFill_)
        currentFill().path.moveTo(pen_);
}

void Graphics::lineTo(double x, double y) {
    const QPointF to = drawable(QPointF{x, y});
    if (brush_) {
        QPainterPath& path = currentFill().path;
        path.lineTo(to);
        cover(path.controlPointRect());
    }
    strokeSegment(std::exchange(pen_, to), to);
}

void Graphics::curveTo(double controlX, double controlY, double x, double y) {
    QPainterPath curve{pen_};
    curve.quadTo(drawable(QPointF{controlX, controlY}), drawable(QPointF{x, y}));
    for (const QPolygonF& points : curve.toSubpathPolygons(QTransform::fromScale(CURVE_DETAIL, CURVE_DETAIL))) {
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
    endFill();
    const QRectF covered = drawable(area);
    const QRect whole{{}, QSize{toInt32(std::ceil(covered.right())), toInt32(std::ceil(covered.bottom()))}};
    std::erase_if(cells, [&](BitmapCell& cell) {
        cell.area = drawable(cell.area).toRect() & whole;
        return cell.area.isEmpty();
    });
    Cells part{.area = covered, .width = whole.width()};
    if (!data.disposed())
        part.place(data.image(), cells, whole.height());
    parts_.emplace_back(std::move(part));
    cover(covered);
}

// Unsmoothed, a cell maps the columns and the rows of the picture apart; so each row of the whole is a row of the
// picture stretched as its columns are, and Qt's own drawing of both tells which pixel goes where.
void Graphics::Cells::place(const QImage& pixels, const std::vector<BitmapCell>& cells, int height) {
    stretchedRows = stretchedColumns(pixels, cells, width);
    QImage rowNumbers{pixels.width(), pixels.height(), QImage::Format_ARGB32_Premultiplied};
    for (int row = 0; row < pixels.height(); ++row)
        std::fill_n(reinterpret_cast<QRgb*>(rowNumbers.scanLine(row)), pixels.width(),
                    0xFF000000U | static_cast<quint32>(row));
    QImage placedRows{1, height, QImage::Format_ARGB32_Premultiplied};
    placedRows.fill(Qt::transparent);
    {
        QPainter rows{&placedRows};
        // Cells of one row share its mapping: each is drawn once.
        QSet<int> rowsDrawn;
        for (const BitmapCell& cell : cells) {
            const QTransform& map = cell.transform;
            const QRect area = cell.area.toRect();
            if (!rowsDrawn.contains(area.top())) {
                rowsDrawn.insert(area.top());
                rows.setClipRect(QRect{0, area.top(), 1, area.height()});
                rows.setTransform(QTransform{map.m11(), 0, 0, map.m22(), map.dx() - area.left(), map.dy()});
                rows.drawImage(0, 0, rowNumbers);
                rows.resetTransform();
            }
        }
    }
    sourceRows.resize(height);
    for (int row = 0; row < height; ++row) {
        const QRgb number = placedRows.pixel(0, row);
        sourceRows[row] = qAlpha(number) == 0 ? -1 : static_cast<int>(number & 0xFFFFFF);
    }
}

// A bitmap fill with one picture of all cells, of which only the rows that the painted pixels come from are made:
// smoothing reads the neighbours of a pixel, and a few more keep the rows made away from the ends. The fill repeats the
// picture, so the row above the first is the last, and the other way round.
void Graphics::Cells::paint(QPainter& painter) const {
    if (stretchedRows.isNull())
        return;
    const int height = static_cast<int>(sourceRows.size());
    int first = 0, last = height;
    // Placed at half a pixel, the fill is smoothed otherwise for a picture of other rows: that one is made whole.
    const double fraction = std::abs(painter.transform().dy() - std::floor(painter.transform().dy()));
    if (painter.hasClipping() && painter.transform().type() <= QTransform::TxScale && fraction != 0.5) {
        constexpr int NEIGHBOURS = 3;
        const QRectF painted = painter.clipBoundingRect();
        first = std::clamp(toInt32(std::floor(painted.top())) - NEIGHBOURS, 0, height);
        last = std::clamp(toInt32(std::ceil(painted.bottom())) + NEIGHBOURS, first, height);
    }
    std::vector<int> rows;
    if (first > 0 && last == height)
        rows.push_back(0);
    const int top = rows.empty() ? first : first - 1;
    for (int row = first; row < last; ++row)
        rows.push_back(row);
    if (first == 0 && last < height)
        rows.push_back(height - 1);
    if (rows.empty())
        return;

    QImage picture{width, static_cast<int>(rows.size()), QImage::Format_ARGB32_Premultiplied};
    const auto rowBytes = static_cast<std::size_t>(picture.bytesPerLine());
    for (int index = 0; index < picture.height(); ++index) {
        const int source = sourceRows[rows[index]];
        if (source < 0)
            std::memset(picture.scanLine(index), 0, rowBytes);
        else
            std::memcpy(picture.scanLine(index), stretchedRows.constScanLine(source), rowBytes);
    }
    QBrush brush{picture};
    brush.setTransform(QTransform::fromTranslate(0, top));
    QPainterPath outline;
    outline.addRect(area);
    painter.fillPath(outline, brush);
}

void Graphics::addFigure(const QPainterPath& figure) {
    if (figure.isEmpty())
        return;
    if (brush_) {
        currentFill().path.addPath(figure);
        cover(figure.controlPointRect());
    }
    if (lineStyle_) {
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
               if (const auto* cells = std::get_if<Cells>(&part))
                   return cells->area.contains(point);
               return std::get<Stroke>(part).contains(point);
           });
}

std::vector<QPainterPath> Graphics::outlines() const {
    std::vector<QPainterPath> paths;
    for (const auto& part : parts_) {
        if (const auto* fill = std::get_if<Fill>(&part))
            paths.push_back(fill->path);
        else if (const auto* cells = std::get_if<Cells>(&part))
            paths.emplace_back().addRect(cells->area);
    }
    return paths;
}

void Graphics::paint(QPainter& painter) const {
    for (const Part& part : parts_)
        paintPart(part, painter);
}

std::size_t Graphics::paintSteps() const {
    std::size_t steps = 0;
    for (const Part& part : parts_)
        steps += stepsOf(part);
    return steps;
}

void Graphics::paintSteps(QPainter& painter, std::size_t first, std::size_t last) const {
    std::size_t start = 0;
    for (const Part& part : parts_) {
        if (start >= last)
            return;
        const std::size_t steps = stepsOf(part);
        if (first < start + steps) {
            if (const auto* stroke = std::get_if<Stroke>(&part))
                stroke->paintSteps(painter, first - std::min(first, start), last - start);
            else
                paintPart(part, painter);
        }
        start += steps;
    }
}

std::size_t Graphics::stepsOf(const Part& part) {
    const auto* stroke = std::get_if<Stroke>(&part);
    return stroke ? stroke->paintSteps() : 1;
}

void Graphics::paintPart(const Part& part, QPainter& painter) {
    if (const auto* stroke = std::get_if<Stroke>(&part))
        stroke->paint(painter);
    else if (const auto* cells = std::get_if<Cells>(&part))
        cells->paint(painter);
    else if (const auto& fill = std::get<Fill>(part);
             fill.brush.color().alpha() > 0 || fill.brush.style() != Qt::SolidPattern)
        painter.fillPath(fill.path, fill.brush);
}

} // namespace velquo
